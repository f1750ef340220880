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
