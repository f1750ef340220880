/*
 * Builds a button's tooltip and accessible name by running the keyboard's own tables backwards.
 * PanelButtonKeys tries the character codes 1 to 255 through TranslateKey, keeps those that end in
 * the button's code, and then adds accelerators found through a command in the Meanings table.
 * PanelButtonTip and PanelButtonName put a caption or description in front of that same key list.
 * Nothing is kept between calls, so each text follows the accelerators passed in.
 */
#include "entry/PanelButtonTip.h"

#include <cctype>

#include "entry/TranslateKey.h"
#include "resources/ids.h"

namespace {
constexpr std::uint8_t VirtualKey = 0x01;
constexpr std::uint8_t ShiftKey = 0x04;
constexpr std::uint8_t ControlKey = 0x08;
constexpr std::uint8_t AltKey = 0x10;

// What a button does in words, found by its control id.
struct Meaning {
    std::uint16_t code;
    const char* text;
    // The accelerator command that reaches the button from the keyboard
    // besides typed characters; 0 for none.
    std::uint16_t command;
};

// Searched from the top with the first match winning, so a code belongs here once. Letter case
// matters: 's' is sub-total and 'S' stores in memory. The trigonometry rows repeat their id as the
// command because the accelerator sends the same id as the button.
constexpr Meaning Meanings[] = {
    {'0', "digit", 0}, {'1', "digit", 0}, {'2', "digit", 0}, {'3', "digit", 0}, {'4', "digit", 0},
    {'5', "digit", 0}, {'6', "digit", 0}, {'7', "digit", 0}, {'8', "digit", 0}, {'9', "digit", 0},
    {IDC_PAD_DECIMAL, "decimal point", 0},
    {IDC_PAD_CLEAR, "clear the calculation and draw a break line", 0},
    {IDC_PAD_CLEAR_ENTRY, "clear the entry", IDM_CLEAR_ENTRY},
    {IDC_PAD_BACKSPACE, "remove the last digit typed", 0},
    {'+', "add", 0}, {'-', "subtract", 0}, {'x', "multiply", 0}, {'/', "divide", 0},
    {'%', "percent", 0}, {'~', "change the sign", 0}, {'=', "equals", 0}, {'s', "sub-total", 0},
    {'S', "store in memory", 0}, {'R', "recall memory", 0}, {'C', "clear memory", 0}, {'A', "add to memory", 0},
    {'L', "loan calculator", 0}, {'P', "loan payment calculator", 0}, {'I', "investment calculator", 0},
    {'F', "retirement fund calculator", 0}, {'D', "deflation calculator", 0},
    {'r', "reciprocal", 0}, {'^', "power: the entry to the next number", 0}, {'q', "square root", 0},
    {'f', "factorial", 0}, {'l', "common logarithm; with Inv, ten to the power", 0},
    {'a', "average of the selected tape lines", 0}, {'c', "count of the selected tape lines", 0},
    {'m', "sum of the selected tape lines", 0}, {'d', "standard deviation of the selected tape lines", 0},
    {'u', "use the selected tape lines again", 0},
    {IDC_TRIG_SIN, "sine", IDC_TRIG_SIN}, {IDC_TRIG_COS, "cosine", IDC_TRIG_COS},
    {IDC_TRIG_TAN, "tangent", IDC_TRIG_TAN}, {IDC_TRIG_PI, "pi", IDC_TRIG_PI},
    {IDC_TRIG_LN, "natural logarithm; with Inv, e to the power", IDC_TRIG_LN},
    {IDC_TRIG_DEG, "angles in degrees", IDC_TRIG_DEG}, {IDC_TRIG_RAD, "angles in radians", IDC_TRIG_RAD},
    {IDC_TRIG_INV, "the inverse of the next function", IDC_TRIG_INV},
    {IDC_TRIG_HYP, "the hyperbolic form of the next function", IDC_TRIG_HYP},
};

// The pointer refers to the constant table and stays valid; null means the code has no
// description.
const Meaning* MeaningOf(std::uint16_t code) {
    for (const Meaning& meaning : Meanings)
        if (meaning.code == code) return &meaning;
    return nullptr;
}

// The named cases must come before the general control-character rule, which would call Backspace
// Ctrl+H and Enter Ctrl+M.
std::string CharacterName(unsigned char ch) {
    switch (ch) {
    case 8: return "Backspace";
    case 10: return "Ctrl+Enter";
    case 13: return "Enter";
    case 27: return "Esc";
    default: break;
    }
    // A control character is its letter's code less 64, the code of '@': 12 gives 76, so Ctrl+L.
    if (ch < 32) return std::string("Ctrl+") + static_cast<char>('@' + ch);
    return std::string(1, static_cast<char>(ch));
}

std::string VirtualKeyName(std::uint16_t key) {
    switch (key) {
    case 0x08: return "Backspace";
    case 0x2D: return "Ins";
    case 0x2E: return "Del";
    case 0xBF: return "/";
    case 0xDC: return "\\";
    default: break;
    }
    // F1 is 0x70, so taking off 0x6F gives the number: 0x74 becomes F5 and 0x87 F24.
    if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x6F);
    // Digits and letters have virtual key codes equal to the digit or capital letter, so 0x53
    // reads S. A key outside those ranges needs its own case above.
    return std::string(1, static_cast<char>(key));
}

// Modifiers come out in the fixed order Ctrl, Shift, Alt: flags 0x05 with key 0x08 give
// Shift+Backspace.
std::string AcceleratorName(const AcceleratorKey& accelerator) {
    std::string name;
    if (accelerator.flags & ControlKey) name += "Ctrl+";
    if (accelerator.flags & ShiftKey) name += "Shift+";
    if (accelerator.flags & AltKey) name += "Alt+";
    if (accelerator.flags & VirtualKey) return name + VirtualKeyName(accelerator.key);
    const auto ch = static_cast<unsigned char>(accelerator.key);
    // A character with Alt is shown as a capital, so 's' reads Alt+S.
    if (accelerator.flags & AltKey) return name + static_cast<char>(std::toupper(ch));
    return name + CharacterName(ch);
}

// Whether typing `ch` ends in an accelerator's command instead of a key code.
bool TakenByAccelerator(unsigned char ch, const std::vector<AcceleratorKey>& accelerators) {
    // Virtual-key and Alt entries are passed over, since they do not stand for a plain typed
    // character.
    for (const AcceleratorKey& accelerator : accelerators)
        if (!(accelerator.flags & (VirtualKey | AltKey)) && accelerator.key == ch) return true;
    return false;
}

// The result is compared as an unsigned char because a signed char above 127 would widen to a
// negative number and miss its code. Codes above 255 never match here.
bool Types(unsigned ch, std::uint16_t code, const std::vector<AcceleratorKey>& accelerators) {
    const auto typed = static_cast<unsigned char>(ch);
    return static_cast<unsigned char>(TranslateKey(static_cast<char>(typed))) == code &&
           !TakenByAccelerator(typed, accelerators);
}
}  // namespace

std::vector<std::string> PanelButtonKeys(std::uint16_t code, const std::vector<AcceleratorKey>& accelerators) {
    std::vector<std::string> keys;
    if (code > 0 && code <= 0xFF && Types(code, code, accelerators))
        keys.push_back(CharacterName(static_cast<unsigned char>(code)));
    // The code's own character was dealt with above and is skipped, so it is not listed twice. For
    // '=' the first step gives "=" and this loop adds "Enter" from character 13.
    for (unsigned ch = 1; ch <= 0xFF; ++ch)
        if (ch != code && Types(ch, code, accelerators)) keys.push_back(CharacterName(static_cast<unsigned char>(ch)));
    const Meaning* meaning = MeaningOf(code);
    // Several accelerators may send one command; each is listed, in table order.
    if (meaning && meaning->command)
        for (const AcceleratorKey& accelerator : accelerators)
            if (accelerator.command == meaning->command) keys.push_back(AcceleratorName(accelerator));
    return keys;
}

namespace {
// Drops each '&', so "M&S" becomes "MS"; a null caption reads as empty.
std::string CaptionText(const char* caption) {
    std::string text;
    for (const char* at = caption ? caption : ""; *at; ++at)
        if (*at != '&') text += *at;
    return text;
}

// " (key or key)", or nothing without keys.
std::string KeysText(std::uint16_t code, const std::vector<AcceleratorKey>& accelerators) {
    std::string text;
    const std::vector<std::string> keys = PanelButtonKeys(code, accelerators);
    for (std::size_t i = 0; i < keys.size(); ++i) text += (i == 0 ? " (" : " or ") + keys[i];
    if (!keys.empty()) text += ")";
    return text;
}
}  // namespace

std::string PanelButtonTip(const char* caption, std::uint16_t code, const std::vector<AcceleratorKey>& accelerators) {
    std::string tip = CaptionText(caption);
    if (const Meaning* meaning = MeaningOf(code)) tip += std::string(": ") + meaning->text;
    return tip + KeysText(code, accelerators);
}

std::string PanelButtonName(const char* caption, std::uint16_t code, const std::vector<AcceleratorKey>& accelerators) {
    const Meaning* meaning = MeaningOf(code);
    // Digits stop here, before the key list is added, so a digit's name is its caption alone.
    if (!meaning || (code >= '0' && code <= '9')) return CaptionText(caption);
    std::string name = meaning->text;
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + KeysText(code, accelerators);
}
