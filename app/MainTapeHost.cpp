/*
 * Serves the tape through the global window and menu handles, which MainWindow::Create must have
 * filled in first.
 */
#include "app/MainTapeHost.h"

#include "app/MainWindow.h"
#include "resources/ids.h"

// SendMessageA returns only after the main window has handled the command, so the tape continues
// with that work done.
void MainTapeHost::RequestRecalculation() { SendMessageA(MainWindowHandle, WM_COMMAND, IDM_LINE_EDIT_DONE, 1); }

void MainTapeHost::FocusMainWindow() { SetFocus(MainWindowHandle); }

void MainTapeHost::SetSelectionFlag(bool selected) {
    // Kept for AnySelected, so the flag and the menu items change together.
    anySelected = selected;
    const UINT state = MF_BYCOMMAND | (selected ? MF_ENABLED : MF_GRAYED);
    for (UINT command : {IDM_CUT, IDM_COPY, IDM_DELETE, IDM_COPY_NUMBERS, IDM_REUSE_LINES, IDM_REUSE_NUMBER,
                         IDM_DESELECT_ALL})
        EnableMenuItem(MainMenu, command, state);
    // The "Modify" popup has no command of its own; it is found by position.
    EnableMenuItem(GetSubMenu(MainMenu, EDIT_MENU_POS), MODIFY_POPUP_POS,
                   MF_BYPOSITION | (selected ? MF_ENABLED : MF_GRAYED));
}

WindowRef MainTapeHost::MainWindow() const { return reinterpret_cast<WindowRef>(MainWindowHandle); }
