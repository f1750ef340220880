#pragma once
// The main window's own settings: its position, always-on-top, the tip of the
// day, the syntax, the units, the decimals and red negatives. They are read
// once at start-up and written by Save Settings; the parts of the window keep
// their own keys.
#include <cstdint>

struct MainOptions {
    int left = 15;
    int top = 15;
    bool onTop = false;
    bool tips = true;
    std::uint16_t syntax = 261;
    std::uint16_t units = 241;
    // -1 and 100 stand for as many decimals as needed.
    std::int16_t decimals = 100;
    bool redNegatives = true;
};

// Reads "Left", "Top", "OnTop", "Tips", "Syntax", "Units", "Decimals" and
// "RedNegs" in this order; a missing key gives the default above.
MainOptions ReadMainOptions();

// Writes "Left", "Top", "OnTop", "Syntax", "RedNegs", "Decimals" and "Units"
// in this order, as plain decimal numbers; as-needed decimals are stored as
// -1. "Tips" is not written: it is stored at once whenever it changes.
void WriteMainOptions(const MainOptions& options);

// The values the setters work with. Stored settings are used as read, but a
// value no menu offers becomes the default it stands nearest to: a check mark
// on an unrelated item, or an engine compared against ids it never matches,
// would otherwise follow.
// Decimals: 0..4 stay; -1, 100 and everything else mean as needed (-1).
std::int16_t NormalDecimals(int value);
// Syntax: 262 and 263 stay; anything else is the calculator (261).
std::uint16_t NormalSyntax(int id);
// Units: 241 and 2421..2425 stay; anything else is plain numbers (241).
std::uint16_t NormalUnits(int id);
