/*
 * Ticks or clears a menu item by command, which finds items in submenus too.
 */
#include "app/MainMenuChecks.h"

void MainMenuChecks::SetCheck(unsigned command, bool checked) {
    CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}
