#pragma once
// The calculator's font for its main window, panels, entry line and tape:
// the System font's look at the DPI the windows are laid out for. At 96 DPI
// the controls keep the System font itself and no font is made. At any
// other DPI the font is the System font's face and weight in a cell of the
// program's dialog base units (AppContext), so its text grows by DPI / 96 in
// both directions whatever the platform's System font does at that DPI, in
// a face whose text is drawn smoothed (see SmoothFace).
#include <memory>

#include "framework/Win32.h"

class ScaledSystemFont {
public:
    // Owns a font that Make made; deleting it deletes the font.
    struct Deleter {
        void operator()(HFONT__* font) const { DeleteObject(font); }
    };
    using Owner = std::unique_ptr<HFONT__, Deleter>;

    // Makes the font for the current dialog base units, or none at 96 DPI.
    // Returns the font it replaces: the caller keeps it until every control
    // has been given the new one.
    static Owner Make();
    // The font, or null at 96 DPI (the System font).
    static HFONT Handle() { return font.get(); }
    // The height of a line of the font's text in pixels.
    static int TextHeight() { return textHeight; }
    // Gives a new control the font; at 96 DPI it keeps the System font.
    static void GiveTo(HWND control);
    // Gives a control the font again after a change of DPI: the font, or
    // the System font at 96 DPI. With `redraw` the control repaints.
    static void Renew(HWND control, bool redraw);

private:
    static Owner font;
    static int textHeight;
};
