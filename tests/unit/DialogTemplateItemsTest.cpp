/*
 * Checks the reading of dialog templates in both binary layouts, classic and extended.
 * TemplateBytes builds a template word by word, Classic and Extended use it to make two small
 * panels, and the tests hand those bytes to the readers and compare the items and the frame. The
 * same panels are then cut at each possible length to show that a short template gives no partial
 * result.
 */
#include "framework/DialogTemplateItems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
// Writes a dialog template the way a resource compiler lays it out.
class TemplateBytes {
public:
    // Low byte first, so 0xBEEF is stored as EF BE.
    TemplateBytes& Word(std::uint16_t value) {
        bytes.push_back(static_cast<unsigned char>(value & 0xFF));
        bytes.push_back(static_cast<unsigned char>(value >> 8));
        return *this;
    }
    // The low word comes first: 0x50010000 becomes the words 0x0000 and 0x5001.
    TemplateBytes& DoubleWord(std::uint32_t value) { return Word(value & 0xFFFF).Word(value >> 16); }
    // Widens each character to 16 bits and ends with a zero word. An empty text is therefore a
    // single zero word, the same as an absent field.
    TemplateBytes& Text(const std::string& text) {
        for (char c : text) Word(static_cast<unsigned char>(c));
        return Word(0);
    }
    // The word 0xFFFF announces that a number follows where a class name or title could stand
    // instead.
    TemplateBytes& Ordinal(std::uint16_t value) { return Word(0xFFFF).Word(value); }
    TemplateBytes& Place(int x, int y, int width, int height) {
        return Word(static_cast<std::uint16_t>(x)).Word(static_cast<std::uint16_t>(y))
            .Word(static_cast<std::uint16_t>(width)).Word(static_cast<std::uint16_t>(height));
    }
    // Items start on a 4-byte boundary counted from the start of the template, which works here
    // because bytes holds the template from its first byte.
    TemplateBytes& Align() {
        while (bytes.size() % 4) bytes.push_back(0);
        return *this;
    }

    std::vector<unsigned char> bytes;
};

// The style bit that says font fields follow the title. Without it the items come directly after
// the title, so a reader that ignores the bit loses its place.
constexpr std::uint32_t SetFont = 0x40;
constexpr std::uint16_t ButtonClass = 0x80;
constexpr std::uint16_t StaticClass = 0x82;

// A panel like the memory bar: a button, a static text with a title, and a
// frame of id -1 with two bytes of creation data; with or without a font.
std::vector<unsigned char> Classic(bool withFont) {
    TemplateBytes t;
    // Style, extended style, item count, then the dialog's rectangle.
    t.DoubleWord(withFont ? 0x40000000u | SetFont : 0x40000000u).DoubleWord(0).Word(3).Place(0, 0, 108, 12);
    t.Word(0).Word(0).Text("");  // no menu, the dialog class, no title
    // A classic template stores only the point size and the face, with no weight.
    if (withFont) t.Word(8).Text("MS Sans Serif");
    t.Align().DoubleWord(0x50010000).DoubleWord(0).Place(0, 0, 20, 12).Word(83).Ordinal(ButtonClass).Text("MS").Word(0);
    t.Align().DoubleWord(0x50000001).DoubleWord(0).Place(90, 2, 16, 8).Word(1000).Ordinal(StaticClass).Text("").Word(0);
    // The class is given by name and the title by number, the reverse of the button above. The
    // 16-bit id 0xFFFF has to be read as -1.
    t.Align().DoubleWord(0x50000007).DoubleWord(0).Place(88, 0, 20, 12).Word(0xFFFF).Text("Static").Ordinal(5);
    // The template ends with creation data, so a reader has to check that these bytes are present
    // too, or the cut that loses only the last byte would pass.
    t.Word(2).Word(0xBEEF);
    return t.bytes;
}

std::vector<unsigned char> Extended() {
    TemplateBytes t;
    // The words 1 and 0xFFFF mark the extended layout. A help id follows, and the extended style
    // comes before the style, the opposite of the classic order.
    t.Word(1).Word(0xFFFF).DoubleWord(0).DoubleWord(0).DoubleWord(0x40000000u | SetFont).Word(2).Place(0, 0, 108, 23);
    t.Word(0).Word(0).Text("Trig");
    t.Word(8).Word(400).Word(0).Text("MS Sans Serif");  // size, weight, italic and character set, face
    // Extended items also begin with a help id and the extended style, and their id takes 32 bits
    // instead of 16.
    t.Align().DoubleWord(0).DoubleWord(0).DoubleWord(0x50010009).Place(1, 0, 23, 9).DoubleWord(1004);
    t.Ordinal(ButtonClass).Text("Deg").Word(0);
    t.Align().DoubleWord(0).DoubleWord(0).DoubleWord(0x50010000).Place(0, 11, 20, 12).DoubleWord(1001);
    t.Text("Button").Text("Sin").Word(0);
    return t.bytes;
}

void ExpectPlace(const DialogItemPlace& item, int id, int x, int y, int width, int height) {
    EXPECT_EQ(item.id, id);
    EXPECT_EQ(item.x, x) << id;
    EXPECT_EQ(item.y, y) << id;
    EXPECT_EQ(item.width, width) << id;
    EXPECT_EQ(item.height, height) << id;
}

TEST(DialogTemplateItems, ClassicTemplatesGiveEveryControlInOrderWithOrWithoutAFont) {
    for (bool withFont : {false, true}) {
        const std::vector<unsigned char> bytes = Classic(withFont);
        std::vector<DialogItemPlace> items;
        ASSERT_TRUE(ReadDialogTemplateItems(bytes.data(), bytes.size(), items)) << withFont;
        ASSERT_EQ(items.size(), 3u);
        ExpectPlace(items[0], 83, 0, 0, 20, 12);
        ExpectPlace(items[1], 1000, 90, 2, 16, 8);
        ExpectPlace(items[2], -1, 88, 0, 20, 12);
    }
}

TEST(DialogTemplateItems, ExtendedTemplatesAreReadToo) {
    const std::vector<unsigned char> bytes = Extended();
    std::vector<DialogItemPlace> items;
    ASSERT_TRUE(ReadDialogTemplateItems(bytes.data(), bytes.size(), items));
    ASSERT_EQ(items.size(), 2u);
    ExpectPlace(items[0], 1004, 1, 0, 23, 9);
    ExpectPlace(items[1], 1001, 0, 11, 20, 12);
}

// The dialog's size and font, which a dialog laid out at another DPI is
// scaled from, and each control's style.
TEST(DialogTemplateItems, TheDialogsSizeFontAndTheControlsStylesAreRead) {
    struct Case {
        const char* kind;
        std::vector<unsigned char> bytes;
        bool hasFont;
        int width;
        int height;
        int weight;
        std::uint32_t firstStyle;
    };
    // Without a font the point size and weight are expected as 0. The classic template with a font
    // also has weight 0, as it stores none; only the extended one gives 400.
    const Case cases[] = {{"classic without font", Classic(false), false, 108, 12, 0, 0x50010000},
                          {"classic", Classic(true), true, 108, 12, 0, 0x50010000},
                          {"extended", Extended(), true, 108, 23, 400, 0x50010009}};
    for (const Case& c : cases) {
        DialogTemplateFrame frame;
        std::vector<DialogItemPlace> items;
        ASSERT_TRUE(ReadDialogTemplate(c.bytes.data(), c.bytes.size(), frame, items)) << c.kind;
        EXPECT_EQ(frame.width, c.width) << c.kind;
        EXPECT_EQ(frame.height, c.height) << c.kind;
        EXPECT_EQ(frame.hasFont, c.hasFont) << c.kind;
        EXPECT_EQ(frame.pointSize, c.hasFont ? 8 : 0) << c.kind;
        EXPECT_EQ(frame.weight, c.weight) << c.kind;
        EXPECT_EQ(frame.face, c.hasFont ? u"MS Sans Serif" : u"") << c.kind;
        ASSERT_FALSE(items.empty()) << c.kind;
        EXPECT_EQ(items[0].style, c.firstStyle) << c.kind;
    }
}

// Every cut of a template short of its end is refused, and nothing is read
// beyond the bytes given (the sanitized build checks that).
TEST(DialogTemplateItems, ATemplateCutShortAnywhereIsRefusedWithNoItems) {
    for (const std::vector<unsigned char>& whole : {Classic(true), Extended()}) {
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<long>(size));
            // Starts with one made-up item, so the check below proves that a refused template
            // clears the list rather than leaving it untouched.
            std::vector<DialogItemPlace> items{{1, 2, 3, 4, 5}};
            EXPECT_FALSE(ReadDialogTemplateItems(cut.data(), cut.size(), items)) << size;
            EXPECT_TRUE(items.empty()) << size;
            DialogTemplateFrame frame;
            EXPECT_FALSE(ReadDialogTemplate(cut.data(), cut.size(), frame, items)) << size;
            // Holds even for a cut inside the last item, when the size and font have already been
            // passed: the frame must come back blank, not half filled.
            EXPECT_FALSE(frame.hasFont || frame.width || !frame.face.empty()) << size;
        }
    }
    std::vector<DialogItemPlace> items;
    // A null pointer is refused even when the size given with it is not zero.
    EXPECT_FALSE(ReadDialogTemplateItems(nullptr, 40, items));
}
}  // namespace
