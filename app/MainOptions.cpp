/*
 * Carries the main window's options between a MainOptions value and the current Settings, which
 * must be set before either call. Reading does not check ranges; the Normal functions map
 * unsuitable values to a default.
 */
#include "app/MainOptions.h"

#include "base/Settings.h"

MainOptions ReadMainOptions() {
    Settings& settings = CurrentSettings();
    MainOptions options;
    options.left = settings.ReadInt("Left", options.left);
    options.top = settings.ReadInt("Top", options.top);
    options.onTop = settings.ReadInt("OnTop", 0) != 0;
    options.tips = settings.ReadInt("Tips", 1) != 0;
    // Undoes the signed form used for writing: 40000 is stored as -25536, and the cast makes it
    // 40000 again.
    options.syntax = static_cast<std::uint16_t>(settings.ReadInt("Syntax", options.syntax));
    options.units = static_cast<std::uint16_t>(settings.ReadInt("Units", options.units));
    options.decimals = static_cast<std::int16_t>(settings.ReadInt("Decimals", options.decimals));
    options.redNegatives = settings.ReadInt("RedNegs", 1) != 0;
    return options;
}

void WriteMainOptions(const MainOptions& options) {
    Settings& settings = CurrentSettings();
    settings.WriteInt("Left", options.left);
    settings.WriteInt("Top", options.top);
    settings.WriteInt("OnTop", options.onTop ? 1 : 0);
    // The 16-bit settings go out as the signed 16-bit numbers they are.
    settings.WriteInt("Syntax", static_cast<std::int16_t>(options.syntax));
    settings.WriteInt("RedNegs", options.redNegatives ? 1 : 0);
    // Both as-needed forms are stored alike: 100 becomes -1 and -1 stays, while 2 is written as 2.
    settings.WriteInt("Decimals", options.decimals == 100 ? -1 : options.decimals);
    settings.WriteInt("Units", static_cast<std::int16_t>(options.units));
}

std::int16_t NormalDecimals(int value) { return static_cast<std::int16_t>(value >= 0 && value <= 4 ? value : -1); }

// The test comes before the narrowing, so 65798 gives 261 although its low 16 bits are 262.
std::uint16_t NormalSyntax(int id) { return static_cast<std::uint16_t>(id == 262 || id == 263 ? id : 261); }

// 2423 stays, while 2420 and 2426 become 241.
std::uint16_t NormalUnits(int id) { return static_cast<std::uint16_t>(id >= 2421 && id <= 2425 ? id : 241); }
