// Notes on tape lines, driven as a user does: the Note command and its key
// open the editor over the line, Enter takes the note, Esc gives it up, an
// empty note removes it; the notes are drawn on the tape, undone as one step,
// saved with the tape, carried by Copy and Paste, kept through a crash, and
// found by Find and F3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/AppContext.h"
#include "tape/TapeFileFormat.h"
#include "tests/gui/PellixDriver.h"
#include "tests/gui/RecoveryFiles.h"

using namespace pellix_test;

namespace {

// Tests that pass this path on a command line put it in quotes, and TearDown removes the file
// whether or not the test wrote one.
std::string TapeFile() { return harness::WindowsDirectory() + "\\notes.px"; }

// "Miete März €" in UTF-16 and UTF-8: characters beyond ASCII, one beyond
// the ANSI code page's Latin letters.
const wchar_t WideRent[] = L"Miete M\u00e4rz \u20ac";
// The recovery file is compared with this spelling: \xc3\xa4 is the two-byte ä and \xe2\x82\xac
// the three-byte euro sign.
const char Utf8Rent[] = "Miete M\xc3\xa4rz \xe2\x82\xac";

// Adds to the started calculator what the note tests share: finding the editor, typing UTF-16 into
// it, setting a line's note, and reading selection, caret, clipboard and Undo item. The helpers
// take the tape list's handle anew at each call, so they also work after a test has closed and
// restarted the program.
class Notes : public StartedPellix {
protected:
    // The base class goes first because it closes a calculator that is still running, which could
    // otherwise write the tape or recovery files again after they were removed.
    void TearDown() override {
        StartedPellix::TearDown();
        harness::RemoveFile(TapeFile());
        harness::RemoveRecoveryFiles();
    }

    // FindWindowExA looks at direct children only, so the entry line, an Edit of the main window,
    // is not taken for the editor. Null means that no editor is open, which the tests use to see
    // that Enter or Esc has closed it.
    HWND Editor() const { return FindWindowExA(pellix.TapeList(), nullptr, "Edit", nullptr); }

    // Types UTF-16 characters into `window` as WM_CHAR, each handled before
    // the next.
    void TypeWide(HWND window, const std::wstring& text) const {
        // Each send waits for its answer, but no longer than harness::Patience, so a program that
        // hangs cannot hold up the test for good.
        for (wchar_t c : text) {
            DWORD_PTR result = 0;
            SendMessageTimeoutW(window, WM_CHAR, c, 1, SMTO_NORMAL, harness::Patience, &result);
        }
        // Settle speaks to the main window and not to `window`, because a last character of Enter
        // or Esc closes the editor that received it.
        pellix.Settle();
    }

    // Opens the note editor with the command, types `note` and takes it
    // with Enter.
    void Note(const std::wstring& note) const {
        // The command picks the line, so a caller who wants a certain one calls SelectOnly first;
        // right after an entry it is the newest line.
        harness::SendCommand(pellix.main, IDM_NOTE);
        HWND editor = Editor();
        ASSERT_NE(editor, nullptr);
        // The editor opens with the note the line already has, so it is emptied first. With an
        // empty `note` only the Enter follows, and that takes the note off the line.
        SendMessageW(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        TypeWide(editor, note + L"\r");
        EXPECT_EQ(Editor(), nullptr);
    }

    // Clears the whole selection (index -1 means all lines), then selects `line` and moves the
    // caret there. The caret is set separately because Find starts from it and not from the
    // selection.
    void SelectOnly(int line) const {
        HWND list = pellix.TapeList();
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        SendMessageA(list, LB_SETSEL, TRUE, line);
        SendMessageA(list, LB_SETCARETINDEX, static_cast<WPARAM>(line), FALSE);
        pellix.Settle();
    }

    std::vector<int> SelectedLines() const {
        HWND list = pellix.TapeList();
        std::vector<int> selected(300);
        // The list fills at most as many indexes as the vector holds and returns how many it
        // wrote, or -1 on an error, which the resize below turns into an empty result.
        const LRESULT count =
            SendMessageA(list, LB_GETSELITEMS, selected.size(), reinterpret_cast<LPARAM>(selected.data()));
        selected.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        return selected;
    }
    int Caret() const { return static_cast<int>(SendMessageA(pellix.TapeList(), LB_GETCARETINDEX, 0, 0)); }

    // The clipboard's Unicode text after Select All and Copy.
    std::wstring CopiedUnicode() const {
        // Copy takes the selected lines, hence Select All before it. Afterwards no line is
        // selected, so a test that goes on with a certain line has to select it again.
        harness::SendCommand(pellix.main, IDM_SELECT_ALL);
        harness::SendCommand(pellix.main, IDM_COPY);
        harness::SendCommand(pellix.main, IDM_DESELECT_ALL);
        std::wstring text;
        if (!OpenClipboard(nullptr)) return text;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            // The clipboard keeps ownership of the handle, so the text is copied out while it is
            // locked and the handle is not freed. If the clipboard cannot be opened or holds no
            // Unicode text, the result is an empty string.
            if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = chars;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }

    // The menu text is read through the probe, so this needs a started calculator with its probe
    // attached.
    std::string UndoItem() const { return pellix.probe->Text(IDM_UNDO); }
};

}  // namespace

TEST_F(Notes, TheCommandAndItsKeyEditTheNoteInPlaceAndTypingCalculatesNothing) {
    pellix.Type("12+30+");
    const std::vector<std::string> plain = pellix.Tape();
    ASSERT_EQ(plain.size(), 2u);

    // Right after an entry the command edits the newest line.
    harness::SendCommand(pellix.main, IDM_NOTE);
    HWND editor = Editor();
    ASSERT_NE(editor, nullptr);
    // Only a Unicode window receives WM_CHAR as UTF-16; an ANSI one would lose characters outside
    // the code page, such as U+0416 typed further down.
    EXPECT_TRUE(IsWindowUnicode(editor));
    EXPECT_EQ(SendMessageA(editor, EM_GETLIMITTEXT, 0, 0), 80);
    const std::string entry = pellix.Entry();
    // In the main window these keys would add lines and change the entry. The line count and the
    // entry compared below show that the editor kept them to itself.
    TypeWide(editor, L"7+9=" + std::wstring(WideRent));
    EXPECT_EQ(pellix.LineCount(), 2) << "typing into the note calculated";
    EXPECT_EQ(pellix.Entry(), entry);
    harness::Screenshot("notes-editor");
    TypeWide(editor, L"\r");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(UndoItem(), "&Undo Note\tCtrl+Z");

    // The key on a selected line, typed with the keyboard.
    SelectOnly(0);
    pellix.Press({VK_CONTROL}, 'K');
    editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(pellix.LineCount(), 2);
    // Real key presses go through the program's message loop, unlike the messages TypeWide sends,
    // so its shortcuts get the chance to take these letters before the editor does.
    for (WORD key : {'C', 'A', 'S', 'H'}) pellix.Press({VK_SHIFT}, key);
    // A character outside the code page, through the message queue as a
    // typed one comes.
    PostMessageW(editor, WM_CHAR, 0x0416, 1);
    pellix.Settle();
    pellix.Press({}, VK_RETURN);
    EXPECT_EQ(Editor(), nullptr);
    pellix.WaitForPainted();
    harness::Screenshot("notes-on-tape");

    // The Unicode text keeps every character: a note follows its line after a tab, and the digits
    // and signs of "7+9=" stay plain text.
    EXPECT_EQ(CopiedUnicode(), L"12\t +\tCASH\u0416\r\n30\t +\t7+9=" + std::wstring(WideRent) + L"\r\n");
    // The ANSI text has '?' for U+0416, which the Western code page lacks, while ä becomes the
    // byte E4 and the euro sign the byte 80.
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{plain[0] + "\tCASH?", plain[1] + "\t7+9=Miete M\xe4rz \x80"}));

    // Esc gives the edit up; an empty note removes the note; Undo brings it back.
    SelectOnly(0);
    pellix.Press({VK_CONTROL}, 'K');
    TypeWide(Editor(), L"xyz\x1b");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(pellix.Tape()[0], plain[0] + "\tCASH?");
    Note(L"");
    EXPECT_EQ(pellix.Tape()[0], plain[0]);
    // One Undo has to bring back the whole note, as taking the empty text was a single step.
    harness::SendCommand(pellix.main, IDM_UNDO);
    EXPECT_EQ(pellix.Tape()[0], plain[0] + "\tCASH?");
}

TEST_F(Notes, ASavedTapeKeepsItsNotesAndTheRecordsReadAsBefore) {
    ASSERT_TRUE(pellix.Close());
    // Set in the test's own process, before TapeFileFormat is used here to write and read tapes
    // without the calculator.
    AppContext::AppName = "Pellix";
    {
        // The tape starts as a file of two lines without notes, so the note found later can only
        // come from the program's own Save.
        Tape::LineList lines;
        lines.push_back(std::make_unique<TapeLine>(12, '+', 0, ' '));
        lines.push_back(std::make_unique<TapeLine>(30, '+', 0, ' '));
        std::string bytes;
        TapeFileFormat::AppendFile(bytes, lines);
        // Binary mode, here and when reading, keeps the C library from translating line ends
        // inside the records.
        std::FILE* out = std::fopen(TapeFile().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    ASSERT_TRUE(pellix.Start("\"" + TapeFile() + "\""));
    SelectOnly(1);
    Note(WideRent);
    const std::vector<std::string> noted = pellix.Tape();
    ASSERT_EQ(noted.size(), 2u);
    EXPECT_EQ(noted[1], "30\t +\tMiete M\xe4rz \x80");
    // The tape came from a file, so Save writes back to that file without asking for a name, and
    // the command returns by itself.
    harness::SendCommand(pellix.main, IDM_SAVE);
    // The program ends before the file is read, so the test sees what is on disk and the later
    // start cannot draw on anything still in memory.
    ASSERT_TRUE(pellix.Close());

    // A reader of the records alone reads the same two lines.
    std::FILE* in = std::fopen(TapeFile().c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<std::unique_ptr<TapeLine>> lines;
    EXPECT_EQ(TapeFileFormat::ReadFile(in, lines), TapeFileFormat::ReadResult::Loaded);
    std::fclose(in);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->value.Value(), 30);
    EXPECT_EQ(lines[1]->symbol, '+');

    // The second start takes the notes from the file alone, and the tape must equal the one copied
    // before saving.
    ASSERT_TRUE(pellix.Start("\"" + TapeFile() + "\""));
    EXPECT_EQ(pellix.Tape(), noted);
}

TEST_F(Notes, CopyNewAndPasteBringTheNotesBackAndEnterTheSameNumbers) {
    pellix.Type("12+30+5+");
    SelectOnly(0);
    Note(WideRent);
    SelectOnly(2);
    // Digits and a percent sign in a note are what a paste could mistake for input; the tape must
    // come back with the same three numbers.
    Note(L"2024 tax 15%");
    const std::vector<std::string> noted = pellix.Tape();
    const std::wstring unicode = CopiedUnicode();

    harness::SendCommand(pellix.main, IDM_SELECT_ALL);
    harness::SendCommand(pellix.main, IDM_COPY);
    harness::SendCommand(pellix.main, IDM_NEW);
    EXPECT_EQ(pellix.LineCount(), 0);
    harness::SendCommand(pellix.main, IDM_PASTE);
    // Tape() and CopiedUnicode() put their own text on the clipboard, so they can run only after
    // the paste has used what was copied.
    EXPECT_EQ(pellix.Tape(), noted);
    EXPECT_EQ(CopiedUnicode(), unicode);
}

TEST_F(Notes, AKilledCalculatorGivesTheNotesBack) {
    pellix.Type("12+30+");
    // No line was selected, so the note goes to the newest line, which is why the recovery file is
    // checked at lines[1].
    Note(WideRent);
    const std::vector<std::string> noted = pellix.Tape();
    // The recovery file is not expected at once, so the test polls it until it holds both lines
    // and the note in UTF-8. A crash before that would leave nothing to compare.
    ASSERT_TRUE(harness::WaitUntil([] {
        RecoveredTape kept;
        return recovery_test::ReadKept(recovery_test::RecoveryFile(), kept) && kept.lines.size() == 2 &&
               kept.lines[1]->note == Utf8Rent;
    }));
    // The probe belongs to the window that is about to vanish, so it is dropped before the crash,
    // as Close does before an ordinary end.
    pellix.probe.reset();
    pellix.program.Crash();

    // Pellix::Start would wait for the main window, but here a box comes first and has to be
    // answered, so the program is started directly and the window and probe are taken up by hand
    // below.
    ASSERT_TRUE(pellix.program.Start(harness::ProgramPath("pellix.exe")));
    HWND box = harness::WaitForDialog(pellix.program.Id());
    ASSERT_NE(box, nullptr);
    harness::PressButton(box, IDYES);
    HWND shown = nullptr;
    ASSERT_TRUE(harness::WaitUntil([&] {
        for (HWND window : harness::WindowsOfProcess(pellix.program.Id(), "Pellix"))
            if (IsWindowVisible(window)) shown = window;
        return shown != nullptr;
    }));
    // The fixture still holds the crashed program's window. Reading the tape and closing in
    // TearDown both go through `main`, so it must name the new one.
    pellix.main = shown;
    harness::Sync(shown);
    pellix.probe = std::make_unique<harness::ProgramProbe>(shown);
    ASSERT_TRUE(pellix.probe->Ready());
    EXPECT_EQ(pellix.Tape(), noted);
}

TEST_F(Notes, FindSelectsTheNextLineWithTheTextAndF3GoesOn) {
    pellix.Type("12+30+5+44+");
    SelectOnly(0);
    Note(L"Rent May");
    SelectOnly(2);
    Note(L"rent June");
    SelectOnly(3);

    // The search starts after the caret line and goes round the tape.
    harness::PostCommand(pellix.main, IDM_FIND);
    HWND dialog = harness::WaitForDialog(pellix.program.Id());
    ASSERT_NE(dialog, nullptr);
    // Capitals against "Rent May" and "rent June" check that the search ignores case.
    SetDlgItemTextA(dialog, IDC_FIND_TEXT, "RENT");
    harness::Screenshot("notes-find");
    harness::PressButton(dialog, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    EXPECT_EQ(SelectedLines(), std::vector<int>{0});
    EXPECT_EQ(Caret(), 0);

    pellix.Press({}, VK_F3);
    EXPECT_EQ(SelectedLines(), std::vector<int>{2});
    EXPECT_EQ(Caret(), 2);

    // A number as the tape shows it.
    harness::PostCommand(pellix.main, IDM_FIND);
    dialog = harness::WaitForDialog(pellix.program.Id());
    ASSERT_NE(dialog, nullptr);
    // The dialog opens with the text of the last search.
    EXPECT_EQ(harness::ControlText(dialog, IDC_FIND_TEXT), "RENT");
    SetDlgItemTextA(dialog, IDC_FIND_TEXT, "30");
    harness::PressButton(dialog, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    EXPECT_EQ(SelectedLines(), std::vector<int>{1});

    // A text on no line is said so, and the selection stays.
    harness::PostCommand(pellix.main, IDM_FIND);
    dialog = harness::WaitForDialog(pellix.program.Id());
    ASSERT_NE(dialog, nullptr);
    SetDlgItemTextA(dialog, IDC_FIND_TEXT, "groceries");
    harness::PressButton(dialog, IDOK);
    // Waits for this one window to go. The message box that follows is a dialog of the same
    // program, so waiting for no dialog at all would not end until it was answered.
    ASSERT_TRUE(harness::WaitUntil([&] { return !IsWindow(dialog); }));
    HWND box = nullptr;
    const harness::BoxInfo info = WaitForBox(pellix, &box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(info.text, "Text Not Found on Tape!");
    EXPECT_EQ(info.caption, "Reminder");
    harness::PressButton(box, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    EXPECT_EQ(SelectedLines(), std::vector<int>{1});
}

TEST_F(Notes, ANoteTooLongForItsLineEndsInAnEllipsisAndShowsWholeInATip) {
    pellix.Type("1234567+");
    // Eighty characters is the editor's limit, and w is a wide letter, so the note is sure to
    // outgrow its line.
    Note(std::wstring(80, L'w'));
    pellix.WaitForPainted();
    HWND list = pellix.TapeList();
    // Half an item's height is the middle of the first line: with items 16 pixels high, y is 8.
    // The point is in the list's coordinates until ClientToScreen turns it into the screen's.
    POINT at{10, static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0)) / 2};
    ClientToScreen(list, &at);
    ASSERT_TRUE(harness::MoveMouse(at));
    HWND tip = nullptr;
    // A tooltip window can exist while hidden, so only a visible one counts as the tip.
    ASSERT_TRUE(harness::WaitUntil([&] {
        for (HWND window : harness::WindowsOfProcess(pellix.program.Id(), "tooltips_class32"))
            if (IsWindowVisible(window)) tip = window;
        return tip != nullptr;
    })) << "no tip shows the whole note";
    RECT tipRect{};
    GetWindowRect(tip, &tipRect);
    RECT listRect{};
    GetWindowRect(list, &listRect);
    EXPECT_GT(tipRect.right - tipRect.left, listRect.right - listRect.left) << "the tip holds the whole note";
    harness::Screenshot("notes-tip");
}

// A double click on a note opens it; on the number it opens the number.
TEST_F(Notes, DoubleClickingANoteEditsItAndTapeConfigurationHidesTheNotes) {
    pellix.Type("12+30+");
    SelectOnly(0);
    Note(L"Rent");
    HWND list = pellix.TapeList();
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    // Takes a point in the list's coordinates, by value, so the change to screen coordinates
    // leaves the caller's point alone. The mouse is moved first because the clicks carry no
    // position and land where the pointer is.
    auto doubleClick = [&](POINT at) {
        ClientToScreen(list, &at);
        ASSERT_TRUE(harness::MoveMouse(at));
        INPUT clicks[4] = {};
        for (int i = 0; i < 4; ++i) {
            clicks[i].type = INPUT_MOUSE;
            // Events 0 and 2 press and 1 and 3 release. All four go in together, so the two clicks
            // fall within the system's double-click time.
            clicks[i].mi.dwFlags = i % 2 ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
        }
        pellix.probe->SendInputAndWait(std::vector<INPUT>(clicks, clicks + 4));
        pellix.Settle();
    };
    // Four pixels from the left edge is on the note; the middle of the line, used further down, is
    // on the number.
    doubleClick({4, height / 2});
    HWND editor = Editor();
    ASSERT_NE(editor, nullptr);
    // The note's editor is a single line; the number's own is multi-line.
    EXPECT_FALSE(GetWindowLongW(editor, GWL_STYLE) & ES_MULTILINE);
    EXPECT_EQ(harness::WindowText(editor), "Rent");
    // Esc closes the note's editor without a change, so the next one found must have been opened
    // by the second double click.
    TypeWide(editor, L"\x1b");
    ASSERT_EQ(Editor(), nullptr);
    RECT client{};
    GetClientRect(list, &client);
    doubleClick({client.right / 2, height / 2});
    editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(GetWindowLongW(editor, GWL_STYLE) & ES_MULTILINE) << "the number's own editor";
    TypeWide(editor, L"\x1b");

    // Show notes, on by default, hides them on the screen; Save Settings keeps it.
    const COLORREF ink = GetSysColor(COLOR_HIGHLIGHT);
    // A COLORREF has red in its low byte, while the pixels compared here have blue there, so the
    // two are swapped: RGB(0, 120, 215) is 0xD77800 as a COLORREF and 0x0078D7 here.
    const unsigned rgb = (GetRValue(ink) << 16) | (GetGValue(ink) << 8) | GetBValue(ink);
    // Counts pixels of the highlight colour, in which notes are drawn, after a full repaint. Only
    // the first `client.right * height` pixels count, which is the first line: 200 by 16 gives
    // 3200. The min keeps the range inside the vector.
    auto notePixels = [&] {
        RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
        pellix.WaitForPainted();
        const std::vector<DWORD> pixels = harness::WindowPixels(list);
        return std::count(pixels.begin(), pixels.begin() + std::min<std::size_t>(pixels.size(), client.right * height),
                          rgb);
    };
    EXPECT_GT(notePixels(), 0);
    harness::PostCommand(pellix.main, IDM_TAPE_CONFIG);
    HWND dialog = harness::WaitForDialog(pellix.program.Id());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDC_HIST_NOTES), BM_GETCHECK, 0, 0), BST_CHECKED);
    harness::Screenshot("notes-tape-configuration");
    // The box was found ticked, so one click clears it; OK then applies the change.
    SendMessageA(GetDlgItem(dialog, IDC_HIST_NOTES), BM_CLICK, 0, 0);
    harness::PressButton(dialog, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    EXPECT_EQ(notePixels(), 0);
    harness::SendCommand(pellix.main, IDM_SAVE_SETTINGS);
    EXPECT_EQ(StoredSetting("Show Notes"), "0");
    // Copy still gives the note, so hiding changes only what is drawn.
    EXPECT_EQ(pellix.Tape()[0], "12\t +\tRent") << "a hidden note is kept";
}
