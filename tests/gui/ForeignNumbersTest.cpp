// Numbers from other programs and other locales: a Unicode-only clipboard
// with each kind of separator, the question about a text whose decimal
// character is unclear (answered either way), and a French locale whose
// grouping character is U+202F on the tape, on the entry line and on the
// clipboard.
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

// Puts only CF_UNICODETEXT on the clipboard, as a Unicode program does.
bool PutUnicodeText(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), text.c_str(), size);
    GlobalUnlock(block);
    const bool placed = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    if (!placed) GlobalFree(block);
    CloseClipboard();
    return placed;
}

std::wstring ClipboardUnicodeText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The grouping character as the entry line holds it: U+202F itself where
// its font has the glyph, else a no-break space (never a '?').
std::wstring Grouped(const std::wstring& text, HWND entry) {
    wchar_t shown[256] = L"";
    SendMessageW(entry, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(shown));
    std::wstring expected = text;
    if (std::wstring(shown).find(L'\u202F') == std::wstring::npos)
        for (wchar_t& c : expected)
            if (c == L'\u202F') c = L'\u00A0';
    return expected;
}

std::wstring WideWindowText(HWND window) {
    // Another process's control answers WM_GETTEXT with its real text.
    wchar_t text[256] = L"";
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

class ForeignNumbers : public StartedPellix {};

TEST_F(ForeignNumbers, AUnicodeClipboardIsReadWithEachSeparator) {
    const struct {
        const wchar_t* text;
        const char* line;
    } cases[] = {
        {L"1\u00A0234,5", "1,234.5\t +"},   {L"1\u202F234,5", "1,234.5\t +"},  {L"1 234,5", "1,234.5\t +"},
        {L"1'234.5", "1,234.5\t +"},        {L"1\u2019234.5", "1,234.5\t +"},  {L"1.234,5", "1,234.5\t +"},
        {L"12,50", "12.5\t +"},             {L"\u22121,234.5", "-1,234.5\t +"}, {L"(250.00)", "-250\t +"},
        {L"\u20AC 1.234,50", "1,234.5\t +"}, {L"01.02.2024;1.234,56", "1,234.56\t +"},
    };
    for (const auto& c : cases) {
        pellix.Command(IDM_NEW);
        ASSERT_TRUE(PutUnicodeText(c.text));
        pellix.Command(IDM_PASTE);
        EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{c.line})) << c.line;
        EXPECT_TRUE(WindowsOfProcess(pellix.program.Id(), "#32770").empty()) << c.line;
    }
    // The same numbers typed out by another program in its code page.
    pellix.Command(IDM_NEW);
    ASSERT_TRUE(SetClipboardText("1\xA0" "234,5"));
    pellix.Command(IDM_PASTE);
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"1,234.5\t +"}));
}

// Real key presses, with the window in front to receive them.
void PressKeys(HWND window, std::initializer_list<WORD> keys) {
    SetForegroundWindow(window);
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto it = keys.end(); it != keys.begin();) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *--it;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A file reads as pasted text does, whatever its encoding.
TEST_F(ForeignNumbers, AUnicodeFileOnTheCommandLineIsReadAsWritten) {
    const std::string file = WindowsDirectory() + "\\pellix-unicode.txt";
    const std::u16string text = u"\uFEFF\u22121\u202F234,56 +\r\n(12,50 \u20AC)\r\n";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(text.data()), static_cast<std::streamsize>(text.size() * 2));
    }
    Pellix other;
    ASSERT_TRUE(other.Start("\"" + file + "\""));
    EXPECT_EQ(other.Tape(), (std::vector<std::string>{"-1,234.56\t +", "-12.5\t +"}));
    EXPECT_TRUE(other.Close());
    RemoveFile(file);
}

// The keypad's decimal key enters the decimal point whatever the locale.
TEST_F(ForeignNumbers, TheKeypadDecimalKeyEntersThePoint) {
    pellix.Type("2");
    pellix.PostKey(VK_DECIMAL);
    pellix.Type("5+");
    EXPECT_EQ(pellix.Entry(), "2.5");
}

// "12,50" says comma, "1,234.56" says point: Paste Only Numbers asks, with
// the first lines read both ways, and the answer holds for the rest of the run.
class ForeignNumbersQuestion : public ForeignNumbers {
protected:
    // Pastes the unclear text and returns the question's dialog.
    HWND PasteUnclear() {
        PutUnicodeText(L"12,50\r\n1,234.56\r\n");
        PostCommand(pellix.main, IDM_PASTE_NUMBERS);
        return WaitForDialog(pellix.program.Id());
    }
    void WaitForAnswer() {
        ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
        pellix.Settle();
    }
};

TEST_F(ForeignNumbersQuestion, AnsweredWithThePoint) {
    HWND dialog = PasteUnclear();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(WindowText(dialog), "Decimal Character");
    EXPECT_EQ(ControlText(dialog, IDC_DECIMAL_POINT_TEXT), "12   50\r\n1,234.56\r\n");
    EXPECT_EQ(ControlText(dialog, IDC_DECIMAL_COMMA_TEXT), "12.5\r\n1.234   56\r\n");
    EXPECT_EQ(GetDlgItem(dialog, IDHELP), nullptr);
    Screenshot("foreign-numbers-question");
    PressButton(dialog, IDC_DECIMAL_POINT);
    WaitForAnswer();
    const std::vector<std::string> withPoint{"12\t #", "50\t #", "1,234.56\t #"};
    EXPECT_EQ(pellix.Tape(), withPoint);

    // Asked once in a run.
    pellix.Command(IDM_NEW);
    PutUnicodeText(L"12,50\r\n1,234.56\r\n");
    pellix.Command(IDM_PASTE_NUMBERS);
    EXPECT_TRUE(WindowsOfProcess(pellix.program.Id(), "#32770").empty());
    EXPECT_EQ(pellix.Tape(), withPoint);
}

// From the keyboard: Esc cancels and enters nothing, Alt+C takes the comma.
TEST_F(ForeignNumbersQuestion, AnsweredWithTheCommaFromTheKeyboard) {
    HWND dialog = PasteUnclear();
    ASSERT_TRUE(dialog);
    PressKeys(dialog, {VK_ESCAPE});
    WaitForAnswer();
    EXPECT_TRUE(pellix.Tape().empty());

    dialog = PasteUnclear();
    ASSERT_TRUE(dialog);
    PressKeys(dialog, {VK_MENU, 'C'});
    WaitForAnswer();
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"12.5\t #", "1.234\t #", "56\t #"}));
}

// French regional settings group with U+202F, which a Western code page
// lacks: the clipboard's Unicode text holds it, and the tape and the entry
// line show it (as a no-break space where their font has no glyph for it).
class ForeignNumbersFrench : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}});
        WriteProfileStringW(L"Intl", L"sThousand", L"\u202F");
        WriteProfileStringW(L"Intl", L"sDecimal", L",");
    }
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        WriteProfileStringA("Intl", "sDecimal", nullptr);
        WriteProfileStringA("Intl", "sThousand", nullptr);
        RemoveFile(SettingsFile());
    }
    Pellix pellix;
};

TEST_F(ForeignNumbersFrench, TheNarrowNoBreakSpaceShowsAsItself) {
    ASSERT_TRUE(pellix.Start());
    pellix.Type("1234567,25+89012+");
    EXPECT_EQ(WideWindowText(pellix.EntryControl()), Grouped(L"1\u202F323\u202F579,25", pellix.EntryControl()));
    pellix.Command(IDM_SELECT_ALL);
    pellix.Command(IDM_COPY);
    EXPECT_EQ(ClipboardUnicodeText(), L"1\u202F234\u202F567,25\t +\r\n89\u202F012\t +\r\n");
    pellix.Command(IDM_SELECT_ALL);
    pellix.WaitForPainted();
    Screenshot("foreign-numbers-french-grouping");

    // The keypad's decimal key types the comma here.
    pellix.Type("\x1b" "7");
    pellix.PostKey(VK_DECIMAL);
    pellix.Type("5+");
    EXPECT_EQ(pellix.Entry(), "7,5");

    // What another French program pastes reads the same way.
    pellix.Command(IDM_NEW);
    PutUnicodeText(L"1\u202F234,5 +\r\n");
    pellix.Command(IDM_PASTE);
    EXPECT_EQ(WideWindowText(pellix.EntryControl()), Grouped(L"1\u202F234,5", pellix.EntryControl()));
    pellix.Command(IDM_SELECT_ALL);
    pellix.Command(IDM_COPY);
    EXPECT_EQ(ClipboardUnicodeText(), L"1\u202F234,5\t +\r\n");
}
}  // namespace
