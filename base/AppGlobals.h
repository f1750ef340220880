#pragma once
// Program-wide options of the calculator that the main window keeps and the
// other parts read. The main window sets them at start-up and through its
// commands.
#include <cstdint>

// Negative values are drawn in red on the tape (menu item 23, "RedNegs").
extern bool RedNegs;
// While non-zero (set by the guided demonstration with command 2002) the main
// window ignores every command but 2002.
extern std::uint16_t DemoLock;
