// Many numbers at once: pasted text, a pasted tape-lines block, Paste Only
// Numbers, File > Open of a text file and Reuse of selected lines each change
// the tape in one go and bring the window up to date once. Whatever the route,
// the tape, the entry line, the selection, the view and the messages are what
// the same entries typed, or pasted one at a time, give.
#include <string>
#include <vector>

#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

// What an entry route leaves behind. The selection and the view are read
// first: reading the tape selects every line.
struct Outcome {
    std::vector<int> selected;
    int topIndex = -1;
    std::string entry;
    std::vector<std::string> tape;
    std::vector<std::string> boxes;  // "caption: text" of each box, in order

    bool operator==(const Outcome& other) const {
        return selected == other.selected && topIndex == other.topIndex && entry == other.entry &&
               tape == other.tape && boxes == other.boxes;
    }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "selected {";
    for (int index : o.selected) out << ' ' << index;
    out << " } top " << o.topIndex << ", entry \"" << o.entry << "\", " << o.tape.size() << " lines";
    for (std::size_t i = 0; i < o.tape.size() && i < 8; ++i) out << " | " << o.tape[i];
    if (o.tape.size() > 8) out << " ... " << o.tape.back();
    for (const std::string& box : o.boxes) out << " [" << box << "]";
    return out;
}

class BatchEntry : public StartedPellix {
protected:
    // The test's text as numbers with their operators, one a line.
    static std::string Lines(const std::vector<std::string>& entries) {
        std::string text;
        for (const std::string& entry : entries) text += entry + "\r\n";
        return text;
    }

    Outcome Observe() {
        Outcome o;
        HWND list = pellix.TapeList();
        const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            if (SendMessageA(list, LB_GETSEL, i, 0) > 0) o.selected.push_back(i);
        o.topIndex = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
        o.entry = pellix.Entry();
        o.tape = pellix.Tape();
        o.boxes = boxes;
        return o;
    }

    // Sends a command and answers every box it raises with OK, noting each.
    void CommandAnsweringBoxes(WPARAM id) {
        PostCommand(pellix.main, id);
        pellix.Settle();
        AnswerBoxes();
    }
    void AnswerBoxes() {
        while (HWND box = WaitForDialog(pellix.program.Id(), 0)) {
            const BoxInfo info = ReadBox(box);
            boxes.push_back(info.caption + ": " + info.text);
            PressButton(box, IDOK);
            // The next box may follow at once, so this one is waited out alone.
            ASSERT_TRUE(WaitUntil([box] { return !IsWindow(box); }));
            pellix.Settle();
        }
    }
    void Paste(const std::string& text, WPARAM command = IDM_PASTE) {
        ASSERT_TRUE(SetClipboardText(text));
        CommandAnsweringBoxes(command);
    }
    // One paste for each line of `entries`: a batch of one at a time.
    void PasteOneByOne(const std::vector<std::string>& entries, WPARAM command = IDM_PASTE) {
        for (const std::string& entry : entries) Paste(entry + "\r\n", command);
    }
    void Restart() {
        boxes.clear();
        pellix.Command(IDM_NEW);
        pellix.Command(IDM_CLEAR_ENTRY);
    }
    void SelectOnly(int index) {
        HWND list = pellix.TapeList();
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        SendMessageA(list, LB_SETSEL, TRUE, index);
    }

    std::vector<std::string> boxes;
};

const std::vector<std::string> Amounts{"12\t+", "7.5\t-", "30\t+", "4.25\t+", "100\t-", "8\t+"};
const char AmountKeys[] = "12+7.5-30+4.25+100-8+";

TEST_F(BatchEntry, PastedTextAndPasteOnlyNumbersEnterWhatTypingEnters) {
    pellix.Type(AmountKeys);
    const Outcome typed = Observe();
    ASSERT_EQ(typed.tape.size(), Amounts.size());

    Restart();
    Paste(Lines(Amounts));
    EXPECT_EQ(Observe(), typed) << "pasted text";

    // Pasted numbers leave the last one on the entry line, which typing '#'
    // does not: here the numbers pasted one at a time are the measure.
    Restart();
    PasteOneByOne(Amounts, IDM_PASTE_NUMBERS);
    const Outcome numbersOneByOne = Observe();
    Restart();
    Paste(Lines(Amounts), IDM_PASTE_NUMBERS);
    EXPECT_EQ(Observe(), numbersOneByOne) << "Paste Only Numbers";
}

TEST_F(BatchEntry, AFullTapeRollsOverAsItDoesForTypedNumbers) {
    std::vector<std::string> many;
    std::string keys;
    for (int n = 1; n <= 340; ++n) {
        many.push_back(std::to_string(n) + " +");
        keys += std::to_string(n) + "+";
    }
    pellix.Type(keys);
    const Outcome typed = Observe();
    ASSERT_EQ(typed.tape.size(), 300u);
    EXPECT_EQ(typed.tape.front(), "41\t +");

    Restart();
    Paste(Lines(many));
    EXPECT_EQ(Observe(), typed);
}

TEST_F(BatchEntry, ATapeLinesBlockPastesBackTheLinesItWasCopiedFrom) {
    pellix.Type(AmountKeys);
    const Outcome typed = Observe();
    pellix.Command(IDM_SELECT_ALL);
    pellix.Command(IDM_COPY);
    ASSERT_FALSE(ClipboardData("Vantor's Pellix Format").empty());

    Restart();
    CommandAnsweringBoxes(IDM_PASTE);
    EXPECT_EQ(Observe(), typed);
}

// Pasted before a selected line, the batch is inserted there, the tape below
// is recalculated and the line stays selected; pasted one number at a time
// gives the same.
TEST_F(BatchEntry, TextPastedBeforeASelectedLineMatchesPastingEachNumber) {
    const std::vector<std::string> inserted{"10 +", "20 -", "5.5 +"};
    pellix.Type(AmountKeys);
    SelectOnly(2);
    PasteOneByOne(inserted);
    const Outcome oneByOne = Observe();
    ASSERT_EQ(oneByOne.tape.size(), Amounts.size() + inserted.size());
    EXPECT_EQ(oneByOne.selected, std::vector<int>{5});

    Restart();
    pellix.Type(AmountKeys);
    SelectOnly(2);
    Paste(Lines(inserted));
    EXPECT_EQ(Observe(), oneByOne);
}

// A full tape cannot take a line before its first one: the first number is
// refused, the batch stops there and both messages are shown, as for a paste
// of that number alone.
TEST_F(BatchEntry, ARefusedLineStopsTheBatchWithTheSameMessages) {
    std::string keys;
    for (int n = 1; n <= 300; ++n) keys += std::to_string(n % 10) + "+";
    pellix.Type(keys);
    SelectOnly(0);
    Paste("5 +\r\n");
    const Outcome alone = Observe();
    ASSERT_EQ(alone.boxes.size(), 2u) << alone;
    EXPECT_EQ(alone.boxes[0], "Warning: Cannot insert line before first entry because tape is full.");

    boxes.clear();
    SelectOnly(0);
    Paste("5 +\r\n6 +\r\n7 +\r\n");
    EXPECT_EQ(Observe(), alone);
}

TEST_F(BatchEntry, ReusedLinesEnterWhatTypingThemAgainEnters) {
    const std::string keys = "12+7.5-30+t4+";
    pellix.Type(keys + keys);
    const Outcome typedTwice = Observe();

    Restart();
    pellix.Type(keys);
    pellix.Command(IDM_SELECT_ALL);
    pellix.Command(IDM_REUSE_LINES);
    Outcome reused = Observe();
    EXPECT_EQ(reused.tape, typedTwice.tape);
    EXPECT_EQ(reused.entry, typedTwice.entry);
    EXPECT_EQ(reused.topIndex, typedTwice.topIndex);
    // The reused lines stay selected.
    std::vector<int> original;
    for (int i = 0; i < static_cast<int>(reused.tape.size() / 2); ++i) original.push_back(i);
    EXPECT_EQ(reused.selected, original);
}

TEST_F(BatchEntry, ATextFileOpenedFromTheMenuEntersWhatPastingItEnters) {
    char folder[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "batch-open.txt";
    std::vector<std::string> many;
    for (int n = 0; n < 400; ++n) many.push_back(std::to_string(n * 37 % 1000) + (n % 7 ? " +" : " -"));
    const std::string text = Lines(many);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);

    Paste(text);
    Outcome pasted = Observe();
    // Opened, the file goes on from the lines the tape keeps: as if only
    // its last 300 had been pasted.
    Restart();
    Paste(Lines(std::vector<std::string>(many.end() - 300, many.end())));
    pasted.entry = pellix.Entry();

    Restart();
    ASSERT_TRUE(pellix.OpenThroughDialog(path));
    EXPECT_EQ(Observe(), pasted);
    RemoveFile(path);
}

}  // namespace
