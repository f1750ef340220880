// The calculator's clipboard: selected lines go out as text, rich text and
// the program's own tape-lines format, the entry as text; pasting prefers the
// tape-lines format and falls back to text. Blocks from other programs are
// not trusted past their size.
#include <cmath>
#include <cstring>

#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

// Registering the same name gives the same format number in every process, so the tests and the
// program meet on it.
constexpr const char* TapeLinesFormat = "Vantor's Pellix Format";

// Not the clipboard layout itself: alignment pads this struct to 16 bytes, while a record in the
// block takes 10. Block therefore copies field by field.
struct Record {
    double value;
    char op[2];
};

// A tape-lines block as another program may put it on the clipboard: its
// count, two spare bytes, and the records.
std::vector<unsigned char> Block(double count, const std::vector<Record>& records) {
    // Ten bytes of header (an 8-byte count and two spare) and ten per record (an 8-byte value and
    // two operator bytes): one record makes 20 bytes, two make 30. The zero fill also fixes the
    // spare bytes, which matter where a test compares whole blocks.
    std::vector<unsigned char> block(10 + 10 * records.size(), 0);
    // The count is written as given, not taken from the records, so that a test can make the two
    // disagree.
    std::memcpy(block.data(), &count, sizeof count);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::memcpy(&block[10 + 10 * i], &records[i].value, sizeof(double));
        block[18 + 10 * i] = static_cast<unsigned char>(records[i].op[0]);
        block[19 + 10 * i] = static_cast<unsigned char>(records[i].op[1]);
    }
    return block;
}

// Cuts bytes off the end; dropped must not exceed the block's size.
std::vector<unsigned char> Truncated(std::vector<unsigned char> block, std::size_t dropped) {
    block.resize(block.size() - dropped);
    return block;
}

// With empty false the data joins what is already on the clipboard, as a further format of the
// same content.
bool PutOnClipboard(UINT format, const void* data, std::size_t size, bool empty = true) {
    if (!OpenClipboard(nullptr)) return false;
    if (empty) EmptyClipboard();
    // The clipboard takes movable global memory and owns it once SetClipboardData succeeds, so it
    // is not freed here.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
    const bool placed = SetClipboardData(format, block) != nullptr;
    CloseClipboard();
    return placed;
}

bool PutBlock(const std::vector<unsigned char>& block, const std::string& alsoText = "") {
    if (!PutOnClipboard(RegisterClipboardFormatA(TapeLinesFormat), block.data(), block.size())) return false;
    // The extra byte is the terminating zero that CF_TEXT needs; false keeps the block placed just
    // before.
    return alsoText.empty() || PutOnClipboard(CF_TEXT, alsoText.c_str(), alsoText.size() + 1, false);
}

class Clipboard : public StartedPellix {};

TEST_F(Clipboard, CopiedLinesGoOutInThreeFormatsAndPasteIntoAnotherCopy) {
    pellix.Type("12+3+4+");
    pellix.Command(IDM_SELECT_ALL);
    pellix.PostChar(3);  // Ctrl+C

    EXPECT_EQ(ClipboardText(), "12\t +\r\n3\t +\r\n4\t +\r\n");
    EXPECT_EQ(ClipboardData(TapeLinesFormat), Block(3, {{12, {'+', 0}}, {3, {'+', 0}}, {4, {'+', 0}}}));
    const std::vector<unsigned char> rich = ClipboardData("Rich Text Format");
    const std::string richText(rich.begin(), rich.end());
    ASSERT_FALSE(richText.empty());
    // Searching backwards from position 0 can match only there, so this tests the prefix.
    EXPECT_EQ(richText.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(richText.find("\\par }"), std::string::npos);

    Pellix other;
    ASSERT_TRUE(other.Start());
    other.Command(IDM_PASTE);
    EXPECT_EQ(other.Tape(), (std::vector<std::string>{"12\t +", "3\t +", "4\t +"}));
    // 12 + 3 + 4 = 19: pasted lines are calculated, not merely listed.
    EXPECT_EQ(other.Entry(), "19");
    EXPECT_TRUE(other.Close());
}

TEST_F(Clipboard, PasteOnlyNumbersAndCopyOnlyNumbersWriteNumberOnlyLines) {
    pellix.Type("12+3+");
    pellix.Command(IDM_SELECT_ALL);
    pellix.Command(IDM_COPY_NUMBERS);
    EXPECT_EQ(ClipboardText(), "12\r\n3\r\n");
    EXPECT_EQ(ClipboardData(TapeLinesFormat), Block(2, {{12, {'#', 0}}, {3, {'#', 0}}}));

    pellix.Command(IDM_NEW);
    // The operators differ on purpose; both must give way to "#" in the pasted lines.
    PutBlock(Block(2, {{7, {'+', 0}}, {8, {'x', 0}}}));
    pellix.Command(IDM_PASTE_NUMBERS);
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"7\t #", "8\t #"}));
}

TEST_F(Clipboard, TheTapeLinesFormatIsPreferredOverText) {
    // The text says 99, so a paste that took the text would show in the tape.
    PutBlock(Block(1, {{7.25, {'+', 0}}}), "99");
    pellix.Command(IDM_PASTE);
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"7.25\t +"}));

    pellix.Command(IDM_NEW);
    // The number is found among other characters, and having no operator it is added.
    SetClipboardText("Total: 1,234.50\r\n");
    pellix.Command(IDM_PASTE);
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"1,234.5\t +"}));
}

TEST_F(Clipboard, WithNoLineSelectedCopyingTakesTheEntryWithItsSignAsText) {
    pellix.Type("1234.5~");  // the "+/-" key
    ASSERT_EQ(pellix.Entry(), "-1,234.5");
    pellix.PostChar(3);  // Ctrl+C
    EXPECT_EQ(ClipboardText(), "-1,234.5");
    EXPECT_TRUE(ClipboardData(TapeLinesFormat).empty());
    EXPECT_TRUE(ClipboardData("Rich Text Format").empty());

    // The copy reads back as the same value.
    pellix.Type("\x1b");
    pellix.Command(IDM_NEW);
    pellix.Command(IDM_PASTE);
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"-1,234.5\t +"}));

    // Copy Entry writes the point that automatic decimal insertion implies.
    pellix.Command(IDM_DECIMALS_2);
    pellix.Command(IDM_AUTO_DECIMAL);
    // The literal is split because a hex escape takes every hex digit that follows: "\x1b1234"
    // would be one escape. With two decimals implied, 1234 reads as 12.34.
    pellix.Type("\x1b" "1234");
    ASSERT_EQ(pellix.Entry(), "12.34");
    pellix.Command(IDM_SELECT_ALL);
    pellix.PostChar(5);  // Ctrl+E: the entry even with lines selected
    EXPECT_EQ(ClipboardText(), "12.34");
}

TEST_F(Clipboard, AClipboardWithoutTextCannotBePastedAndGraysPaste) {
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The clipboard now owns the bitmap, so the test does not delete it.
    SetClipboardData(CF_BITMAP, picture);
    CloseClipboard();

    // Posted, as the command opens a message box and a sent one would wait for its answer.
    PostCommand(pellix.main, IDM_PASTE);
    HWND box = nullptr;
    const BoxInfo info = WaitForBox(pellix, &box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(info.text, "Unable to get applicable input.");
    EXPECT_EQ(info.icon, "warning");
    EXPECT_EQ(info.owner, pellix.main);
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
    EXPECT_EQ(pellix.LineCount(), 0);

    // The menu items are expected to follow the clipboard when the window is activated, so the
    // activation is sent by hand before each look.
    SendMessageA(pellix.main, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_TRUE(pellix.probe->Grayed(IDM_PASTE));
    EXPECT_TRUE(pellix.probe->Grayed(IDM_PASTE_NUMBERS));
    SetClipboardText("5");
    SendMessageA(pellix.main, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_FALSE(pellix.probe->Grayed(IDM_PASTE));
    EXPECT_FALSE(pellix.probe->Grayed(IDM_PASTE_NUMBERS));
}

TEST_F(Clipboard, ABlockIsReadNoFurtherThanItsBytes) {
    struct Case {
        const char* what;
        std::vector<unsigned char> block;
        int lines;
    };
    // The expected lines are the whole records the bytes hold, limited by the count. In the
    // shortened block 30 - 3 = 27 bytes remain; the second record would need bytes 20 to 29, so
    // only the first is pasted.
    const Case cases[] = {
        {"a count of a billion over one record", Block(1e9, {{5, {'+', 0}}}), 1},
        {"a count of zero", Block(0, {{5, {'+', 0}}}), 0},
        {"a negative count", Block(-3, {{5, {'+', 0}}}), 0},
        {"a count that is not a number", Block(std::nan(""), {{5, {'+', 0}}}), 0},
        {"a block shorter than its count", Truncated(Block(2, {{5, {'+', 0}}, {6, {'+', 0}}}), 3), 1},
        {"a block shorter than a count", {1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        // Empties the tape, so that the line count comes from this case alone.
        pellix.Command(IDM_NEW);
        ASSERT_TRUE(PutBlock(c.block)) << c.what;
        pellix.Command(IDM_PASTE);
        // The paste has been handled, or a box it opened shows: a short look
        // suffices.
        EXPECT_EQ(WaitForDialog(pellix.program.Id(), 300), nullptr) << c.what;
        EXPECT_EQ(pellix.LineCount(), c.lines) << c.what;
    }
}

}  // namespace
