#pragma once
// A tooltip control over the controls of one window: a control added shows
// its text while the mouse rests on it. The common controls library that
// provides tooltips is loaded with the first tooltip made, not when the
// program starts. The control belongs to its window and goes with it.
#include "framework/Win32.h"

class ToolTip {
public:
    ToolTip() = default;
    ~ToolTip() { Destroy(); }
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    // Makes the tooltip control for the controls of `owner`; false when the
    // system has no tooltips (nothing else changes then).
    bool Create(HWND owner);
    // Gives `control`, a child of the owner, its tip `text` (copied).
    void Add(HWND control, const char* text);
    // Gives the part `area` of `control` (client coordinates) the tip `text`
    // (copied, Unicode); an empty text takes the tip away. A control has one
    // such part, which each call moves.
    void SetArea(HWND control, const RECT& area, const wchar_t* text);
    // Shows the tip of the control under the mouse as a mouse move there would.
    void TrackMouse();
    // Destroys the control unless its window already took it along.
    void Destroy();
    bool Exists() const { return handle != nullptr; }

private:
    HWND handle = nullptr;
    HWND owner = nullptr;
};
