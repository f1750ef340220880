/*
 * Brings a part's windows in line with its visible flag: Toggle and ReadSettings change only the
 * flag and the menu check, and the next Place creates, moves or destroys the windows to match.
 */
#include "base/Component.h"

#include "base/ComponentWindows.h"
#include "base/MenuChecks.h"
#include "base/Settings.h"
#include "framework/ScaleDialogUnits.h"

Component::Component(const char* key, unsigned command) : key(key), command(command) {}

void Component::Move(int top) {
    y = top;
    CurrentComponentWindows().Move(handle, x, y, width, height);
}

void Component::Destroy() {
    ComponentWindows& windows = CurrentComponentWindows();
    // The window may already be gone; handle is cleared either way, so Place can create it anew.
    if (windows.Exists(handle)) windows.Destroy(handle);
    handle = 0;
}

void Component::Place(int& top, int& gap) {
    if (visible) {
        // Both references carry on to the next part, so a hidden part takes no room.
        top += ScaleDialogUnits(gap, 8);
        if (handle == 0)
            handle = Create(top);
        else
            Move(top);
        top += height;
        gap = 3;
    } else if (handle != 0) {
        Destroy();
    }
}

// A part without a key (the entry line) has no setting to read or write.
void Component::ReadSettings() {
    if (!key) return;
    visible = CurrentSettings().ReadInt(key, 1) != 0;
    if (visible) CurrentMenuChecks().SetCheck(command, true);
}

void Component::WriteSettings() {
    if (!key) return;
    CurrentSettings().WriteInt(key, visible ? 1 : 0);
}

void Component::Toggle() {
    visible = !visible;
    CurrentMenuChecks().SetCheck(command, visible);
}
