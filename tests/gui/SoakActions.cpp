/*
 * Makes up the steps of a random run against the calculator, each as one line of text: a verb and
 * its numbers, such as "resize 10 20 300 650". A call of Next first hands out steps that an
 * earlier one queued, then sees whether a shrunken, minimized or maximized window is due to be
 * restored, and only then draws a weighted kind and has its generator fill in the details. The
 * queue and the countdown are the state that generators leave for later calls. Keys travel as
 * comma-separated codes, written by JoinCodes and read back by SplitCodes.
 */
#include "tests/gui/SoakActions.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/Win32.h"
#include "resources/ids.h"
#include "tests/gui/SoakClipboard.h"

namespace soak {

namespace {

// Text beyond 255 characters is cut off. That suits a verb with a few numbers, but a digit run of
// 119 keys needs over 350, so key lists are joined as strings instead of being formatted here.
std::string Line(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// Every command of the menus and accelerators but those that leave the
// program (Exit), start another one (the help commands) or print.
const int Commands[] = {
    IDM_NEW, IDM_OPEN, IDM_CLEAR, IDM_SAVE, IDM_SAVE_AS, IDM_ALWAYS_ON_TOP, IDM_NEGATIVES_RED, IDM_TIPS,
    IDM_SAVE_SETTINGS, IDM_CUT, IDM_COPY, IDM_PASTE, IDM_DELETE, IDM_INSERT_LINE, IDM_SELECT_AT_CARET, IDM_ABOUT,
    IDM_TAPE_CONFIG, IDM_STATISTICS, IDM_MEMORY, IDM_FINANCE, IDM_FUNCTIONS, IDM_TRIGONOMETRY, IDM_NUMPAD,
    IDM_UNITS_PLAIN, IDM_UNITS_SECONDS, IDM_UNITS_MINUTES, IDM_UNITS_HOURS, IDM_UNITS_DAYS, IDM_UNITS_YEARS,
    IDM_DECIMALS_NEEDED, IDM_DECIMALS_0, IDM_DECIMALS_1, IDM_DECIMALS_2, IDM_DECIMALS_3, IDM_DECIMALS_4,
    IDM_AUTO_DECIMAL, IDM_SYNTAX_CALC, IDM_SYNTAX_ADDING, IDM_SYNTAX_RPN, IDM_COPY_NUMBERS, IDM_COPY_ENTRY,
    IDM_PASTE_NUMBERS, IDM_CLEAR_ENTRY, IDM_MODIFY_NUMBER, IDM_MODIFY_OPERATOR, IDM_MAKE_BREAK, IDM_REUSE_NUMBER,
    IDM_REUSE_LINES, IDM_DESELECT_ALL, IDM_SELECT_ALL, IDM_KEY_CUT, IDM_KEY_COPY, IDM_KEY_PASTE, IDM_KEY_CLEAR,
    IDM_TIP_OF_THE_DAY, IDC_TRIG_SIN, IDC_TRIG_COS, IDC_TRIG_TAN, IDC_TRIG_DEG, IDC_TRIG_RAD, IDC_TRIG_PI,
    IDC_TRIG_LN, IDC_TRIG_INV, IDC_TRIG_HYP};
// Taken from the array, so a command added to the list is drawn without a change elsewhere.
constexpr unsigned CommandCount = sizeof Commands / sizeof *Commands;
// The commands of the accelerator table, which arrive marked as such.
const int AcceleratorCommands[] = {
    IDM_NEW, IDM_CLEAR, IDM_SAVE, IDM_KEY_CUT, IDM_KEY_COPY, IDM_KEY_PASTE, IDM_KEY_CLEAR, IDM_COPY_ENTRY,
    IDM_CLEAR_ENTRY, IDM_INSERT_LINE, IDM_DESELECT_ALL, IDM_SELECT_ALL, IDM_SELECT_AT_CARET, IDM_ALWAYS_ON_TOP,
    IDM_SAVE_SETTINGS, IDC_TRIG_SIN, IDC_TRIG_COS, IDC_TRIG_TAN, IDC_TRIG_DEG, IDC_TRIG_RAD, IDC_TRIG_PI,
    IDC_TRIG_LN, IDC_TRIG_INV, IDC_TRIG_HYP};
constexpr unsigned AcceleratorCount = sizeof AcceleratorCommands / sizeof *AcceleratorCommands;

// The kinds of action and how often each comes, out of their sum.
enum Kind {
    // The order ties each kind to its weight by position, and KindCount must stay last to be their
    // number. A new kind needs its weight at the same place and a case in Next, or it falls into
    // the default there.
    ExpressionKeys, SingleKeysKind, DigitRunKind, CommandKind, AcceleratorKind, ClipboardKind, PasteKind, SelectionKind,
    ClickKind, EditKind, ResizeKind, SystemCommandKind, PostedKeyKind, ControlCharacterKind, PanelButtonKind,
    ScrollKind, FinanceKeyKind, KindCount
};
// The weights add up to 94: an expression comes 18 times in 94 steps, a system command once. A
// weight left out at the end would be 0, and its kind would never come.
const int Weights[KindCount] = {18, 12, 2, 14, 3, 4, 5, 5, 4, 6, 2, 1, 4, 3, 6, 2, 3};

}  // namespace

// Writes "1+" as "49,43". With numbers for characters, Enter, Esc, spaces and commas cannot break
// up the line of text; no codes give an empty text.
std::string JoinCodes(const std::vector<int>& codes) {
    std::string text;
    for (std::size_t i = 0; i < codes.size(); ++i) text += (i ? "," : "") + std::to_string(codes[i]);
    return text;
}

// Empty pieces are skipped, so "49,,43," gives 49 and 43. After the last piece, start lies one
// past the end of the text, which ends the loop.
std::vector<int> SplitCodes(const std::string& text) {
    std::vector<int> codes;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) codes.push_back(std::atoi(text.substr(start, end - start).c_str()));
        start = end + 1;
    }
    return codes;
}

std::string Actions::Next(const Observed& window) {
    // Queued steps go before everything else, so that the keys meant for an editor follow the
    // double-click that opens it. They do not count towards restoreIn_.
    if (!pending_.empty()) {
        std::string action = pending_.front();
        pending_.pop_front();
        return action;
    }
    // Zero means that no restore is due. Otherwise each call that gets this far counts down by
    // one, and the one that reaches 0 brings the window back.
    if (restoreIn_ > 0 && --restoreIn_ == 0) {
        if (window.iconic || window.zoomed) {
            // Restoring is only the first half: a count of 1 makes the next call come due again,
            // and that one gives the window a usable size once it is neither minimized nor
            // maximized.
            restoreIn_ = 1;
            return Line("syscmd %d", SC_RESTORE);
        }
        // The height of 600 to 749 leaves room for the tape again after a run of steps on a tiny
        // window.
        return Line("resize %d %d %d %d", static_cast<int>(Below(300)), static_cast<int>(Below(100)), 300,
                    600 + static_cast<int>(Below(150)));
    }
    int total = 0;
    for (int weight : Weights) total += weight;
    // The loop below takes off one weight after another until the rest fits. A pick of 35 loses
    // 18, 12 and 2, and the 3 left is below 14, so it is a CommandKind. As the pick is below the
    // total, the loop ends inside the table.
    int pick = static_cast<int>(Below(total));
    int kind = 0;
    while (pick >= Weights[kind]) pick -= Weights[kind++];
    const int items = window.tapeItems;
    switch (kind) {
    case ExpressionKeys: return Expression();
    case SingleKeysKind: return SingleKeys();
    case DigitRunKind: return DigitRun();
    case CommandKind: return Line("cmd %d 0", Commands[Below(CommandCount)]);
    case AcceleratorKind: return Line("cmd %d 1", AcceleratorCommands[Below(AcceleratorCount)]);
    case ClipboardKind: return Line("clip %d %u", static_cast<int>(Below(ClipboardKinds)), static_cast<unsigned>(random_()));
    case PasteKind:
        if (Chance(25)) return "pchar 22";  // Ctrl+V through the accelerators
        return Line("cmd %d 0", Chance(50) ? IDM_PASTE : IDM_PASTE_NUMBERS);
    case SelectionKind: return Selection(items);
    case ClickKind:
        // Control is drawn only when Shift was not, so about 20 clicks in 100 have Shift, 16 have
        // Control and 64 have neither.
        return Line("click %d %d %d", items ? static_cast<int>(Below(items)) : 0, static_cast<int>(Below(1000)),
                    Chance(20) ? MK_SHIFT : Chance(20) ? MK_CONTROL : 0);
    case EditKind: return InPlaceEdit(items);
    case ResizeKind: return Resize();
    case SystemCommandKind: return SystemCommand();
    case PostedKeyKind: return PostedKey();
    case ControlCharacterKind: return PostedControlCharacter();
    case PanelButtonKind: return PanelButton(window);
    case ScrollKind: return Scroll(items);
    // Takes FinanceKeyKind, the one kind without a case of its own. A single letter goes out as
    // its code, 'L' as "keys 76".
    default: return Line("keys %d", static_cast<int>(static_cast<unsigned char>("LPIFDN"[Below(6)])));
    }
}

// Adds 1 to 6 digits, now and then up to 15. Leading zeros are allowed, and a point may come with
// no decimals after it, as in "007.".
void Actions::AddNumber(std::vector<int>& keys) {
    const int digits = 1 + static_cast<int>(Below(Chance(10) ? 15 : 6));
    for (int i = 0; i < digits; ++i) keys.push_back('0' + static_cast<int>(Below(10)));
    if (!Chance(30)) return;
    keys.push_back('.');
    const int decimals = static_cast<int>(Below(4));
    for (int i = 0; i < decimals; ++i) keys.push_back('0' + static_cast<int>(Below(10)));
}

// Each of the 1 to 4 numbers is followed by an operator. In half the cases no last number comes,
// so the ending key meets a dangling operator, as in "12+3*=".
std::string Actions::Expression() {
    std::vector<int> keys;
    const int terms = 1 + static_cast<int>(Below(4));
    for (int i = 0; i < terms; ++i) {
        AddNumber(keys);
        // Plus and minus stand twice among the eight, so each comes twice as often as any other
        // operator.
        keys.push_back(static_cast<unsigned char>("+-*/+-%x"[Below(8)]));
    }
    if (Chance(50)) AddNumber(keys);
    // The 0 stands for no ending key and leaves the expression open for the next step; 27 is Esc.
    static const int ends[] = {'=', 't', 's', '\r', '\r', '=', 0, 27, '%'};
    if (const int end = ends[Below(sizeof ends / sizeof *ends)]) keys.push_back(end);
    return "keys " + JoinCodes(keys);
}

std::string Actions::SingleKeys() {
    static const char* const letters = "tsuancdmrqflxLPIFDNSRCAM~^TSUAEGHJKOVWYZbeghijkopvwyz";
    static const int Enders[] = {'\r', 27, '\b'};
    std::vector<int> keys;
    const int count = 1 + static_cast<int>(Below(6));
    for (int i = 0; i < count; ++i) {
        // Of 100 keys about 35 are digits, 10 points, 15 operators, 8 Enter, Esc or Backspace, and
        // 20 come from the letters above. The other 12 are any printable character from 32 to 126.
        const int r = static_cast<int>(Below(100));
        if (r < 35) keys.push_back('0' + static_cast<int>(Below(10)));
        else if (r < 45) keys.push_back('.');
        else if (r < 60) keys.push_back(static_cast<unsigned char>("+-*/=%"[Below(6)]));
        else if (r < 68) keys.push_back(Enders[Below(3)]);
        else if (r < 88) keys.push_back(static_cast<unsigned char>(letters[Below(std::strlen(letters))]));
        else keys.push_back(32 + static_cast<int>(Below(95)));
    }
    return "keys " + JoinCodes(keys);
}

std::string Actions::DigitRun() {
    std::vector<int> keys;
    // Long enough to overrun the entry line; each key costs the program a
    // flash of its button, so not longer.
    const int count = 20 + static_cast<int>(Below(100));
    for (int i = 0; i < count; ++i) keys.push_back(Chance(2) ? '.' : '0' + static_cast<int>(Below(10)));
    static const int ends[] = {'+', '\r', '=', 't'};
    // In the other cases the long number stays on the entry line for the next step to work on.
    if (Chance(60)) keys.push_back(ends[Below(4)]);
    return "keys " + JoinCodes(keys);
}

std::string Actions::Selection(int items) {
    const int line = items ? static_cast<int>(Below(items)) : 0;
    const int r = static_cast<int>(Below(100));
    // The end of the range is not held to the tape: with 5 lines, "sel 4 13 1" can come.
    if (r < 40) return Line("sel %d %d %d", line, line + static_cast<int>(Below(10)), Chance(85) ? 1 : 0);
    if (r < 70) return Line("setsel %d %d", Chance(10) ? -1 : line, Chance(80) ? 1 : 0);
    if (r < 85) return Line("cursel %d", line);
    return Line("cmd %d 0", Chance(50) ? IDM_SELECT_ALL : IDM_DESELECT_ALL);
}

// A double-click on a line opens its number or operator for editing; keys
// go into the editor, which is then taken (Enter), abandoned (Esc), left by
// a click on another line or left open for the next actions.
std::string Actions::InPlaceEdit(int items) {
    const int line = items ? static_cast<int>(Below(items)) : 0;
    std::vector<int> keys;
    const int length = static_cast<int>(Below(8));
    // One to six backspaces first eat into the text the editor opens with; without them the keys
    // are added to it.
    if (Chance(60))
        for (int i = 1 + static_cast<int>(Below(6)); i > 0; --i) keys.push_back('\b');
    for (int i = 0; i < length; ++i) {
        const int r = static_cast<int>(Below(100));
        keys.push_back(r < 60   ? '0' + static_cast<int>(Below(10))
                       : r < 70 ? '.'
                       : r < 85 ? static_cast<unsigned char>("+-*/=%ts"[Below(8)])
                                : 32 + static_cast<int>(Below(95)));
    }
    // With no keys the step is left out, and the editor is finished untouched.
    if (!keys.empty()) pending_.push_back("ekeys " + JoinCodes(keys));
    pending_.push_back(Line("efinish %d %d", static_cast<int>(Below(10)), items ? static_cast<int>(Below(items)) : 0));
    // The double-click is returned at once, ahead of the steps queued above, which the next calls
    // of Next hand out in their order.
    return Line("dblclk %d %d", line, static_cast<int>(Below(1000)));
}

std::string Actions::Resize() {
    static const int widths[] = {0, 1, 20, 60, 120, 200, 300, 450, 640, 900, 1280};
    static const int heights[] = {0, 1, 20, 60, 120, 200, 300, 450, 600, 800, 1000};
    const int width = Chance(50) ? widths[Below(11)] : 1 + static_cast<int>(Below(1280));
    const int height = Chance(40) ? heights[Below(11)] : Chance(30) ? 1 + static_cast<int>(Below(1000))
                                                                   : 400 + static_cast<int>(Below(600));
    // A low window hides much of what the later steps aim at, so it lasts 1 to 15 steps. A count
    // already running is started afresh.
    if (height < 400) restoreIn_ = 1 + static_cast<int>(Below(15));
    return Line("resize %d %d %d %d", static_cast<int>(Below(300)), static_cast<int>(Below(200)), width, height);
}

std::string Actions::SystemCommand() {
    // Restore stands twice, so half of these steps bring the window back or find it normal
    // already.
    static const int commands[] = {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_RESTORE};
    const int command = commands[Below(4)];
    // Unlike in Resize, a running count is kept, so a further minimize or maximize cannot put off
    // a restore that is already due.
    if (command != SC_RESTORE && !restoreIn_) restoreIn_ = 1 + static_cast<int>(Below(15));
    return Line("syscmd %d", command);
}

std::string Actions::PostedKey() {
    // Digits and capital letters are their own virtual key codes, hence the plain characters at
    // the end.
    static const int keys[] = {VK_DELETE, VK_INSERT, VK_UP,      VK_DOWN,     VK_PRIOR,    VK_NEXT,     VK_HOME,
                               VK_END,    VK_RETURN, VK_ESCAPE,  VK_BACK,     VK_TAB,      VK_LEFT,     VK_RIGHT,
                               VK_SPACE,  VK_ADD,    VK_SUBTRACT, VK_MULTIPLY, VK_DIVIDE,  VK_DECIMAL,  VK_NUMPAD0,
                               VK_NUMPAD5, VK_NUMPAD9, VK_F2,    VK_F5,       VK_F10,      VK_F12,      '0',
                               '5',       '9',       'T',        'S',         'A',         'L'};
    return Line("pkey %d", keys[Below(sizeof keys / sizeof *keys)]);
}

// Control characters through the accelerators (Ctrl+N, Ctrl+L, Ctrl+S,
// Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+E, Ctrl+D, Ctrl+T, Ctrl+W and others); never
// Ctrl+P, which prints.
std::string Actions::PostedControlCharacter() {
    // Each code is the letter's place in the alphabet, 14 for Ctrl+N. So 16, Ctrl+P, must stay out
    // of the list; 27 is Esc, and 13 and 8 are also Enter and Backspace.
    static const int characters[] = {14, 12, 19, 24, 3, 22, 5, 4, 20, 23, 1, 2, 6, 7, 11, 18, 26, 13, 27, 8};
    return Line("pchar %d", characters[Below(sizeof characters / sizeof *characters)]);
}

std::string Actions::PanelButton(const Observed& window) {
    // With no panel button to press, the number pad's menu command is sent instead, which can
    // bring up buttons for later steps.
    if (window.panelButtons.empty()) return Line("cmd %d 0", IDM_NUMPAD);
    return Line("pbtn %d", window.panelButtons[Below(static_cast<unsigned>(window.panelButtons.size()))]);
}

std::string Actions::Scroll(int items) {
    static const int codes[] = {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_TOP, SB_BOTTOM, SB_THUMBPOSITION};
    // The position is sent with each code, though a scroll message uses it only for
    // SB_THUMBPOSITION.
    return Line("vscroll %d %d", codes[Below(7)], items ? static_cast<int>(Below(items)) : 0);
}

}  // namespace soak
