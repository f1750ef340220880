/*
 * Parses a dialog template from raw bytes into a frame and a list of control places. One
 * TemplateReader walks the data strictly forward, so fields that are not wanted must still be
 * skipped in their exact order and size. A read past the end makes the reader fail for good and
 * return zeros, which lets the parsing run on without a check at each field; the outcome is tested
 * per item and once at the end.
 */
#include "framework/DialogTemplateItems.h"

#include <cstdint>

namespace {
constexpr std::uint32_t SetFontStyle = 0x40;      // DS_SETFONT
constexpr std::uint16_t ExtendedSignature = 0xFFFF;

// A little-endian reader over the template that fails, and stays failed,
// when a field would run past the end.
class TemplateReader {
public:
    // Null data counts as zero bytes, so the first read fails instead of dereferencing it.
    TemplateReader(const void* data, std::size_t size)
        : bytes(static_cast<const unsigned char*>(data)), size(data ? size : 0) {}

    bool Ok() const { return ok; }

    std::uint16_t Word() {
        if (!Need(2)) return 0;
        const std::uint16_t value = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
        at += 2;
        return value;
    }
    std::uint32_t DoubleWord() {
        // The low word is read in its own statement because the order of two Word calls within one
        // expression would be unspecified.
        const std::uint32_t low = Word();
        return low | static_cast<std::uint32_t>(Word()) << 16;
    }
    int Short() { return static_cast<std::int16_t>(Word()); }
    void Skip(std::size_t count) {
        if (Need(count)) at += count;
    }
    // A string of 16-bit characters ending in 0.
    void SkipText() {
        while (ok && Word() != 0) {
        }
    }
    std::u16string Text() {
        std::u16string text;
        // A failed Word gives 0, and ok is tested too, so a text without its final 0 ends the loop
        // at the end of the data.
        for (std::uint16_t c = Word(); ok && c != 0; c = Word()) text.push_back(static_cast<char16_t>(c));
        return text;
    }
    // None (0), an ordinal (0xFFFF and a word) or a text.
    void SkipNameOrOrdinal() {
        const std::uint16_t first = Word();
        if (first == 0xFFFF)
            Word();
        else if (first != 0)
            SkipText();
    }
    // Counts from the template's start: at 22 it skips 2 bytes to 24, and at 24 the outer
    // remainder turns 4 into 0.
    void AlignToDoubleWord() { Skip((4 - at % 4) % 4); }

private:
    bool Need(std::size_t count) {
        // at never exceeds size, so the subtraction cannot wrap round.
        if (ok && count <= size - at) return true;
        ok = false;
        return false;
    }

    const unsigned char* bytes;
    std::size_t size;
    std::size_t at = 0;
    bool ok = true;
};

DialogItemPlace ReadPlace(TemplateReader& reader) {
    DialogItemPlace place{};
    place.x = reader.Short();
    place.y = reader.Short();
    place.width = reader.Short();
    place.height = reader.Short();
    return place;
}

void ReadItem(TemplateReader& reader, bool extended, std::vector<DialogItemPlace>& items) {
    reader.AlignToDoubleWord();
    std::uint32_t style = 0;
    if (extended) {
        reader.Skip(8);  // help id, extended style
        style = reader.DoubleWord();
    } else {
        style = reader.DoubleWord();
        reader.Skip(4);  // extended style
    }
    DialogItemPlace place = ReadPlace(reader);
    place.style = style;
    // Both forms are sign-extended, so a classic 0xFFFF and an extended 0xFFFFFFFF both give -1.
    place.id = extended ? static_cast<int>(static_cast<std::int32_t>(reader.DoubleWord()))
                        : static_cast<std::int16_t>(reader.Word());
    reader.SkipNameOrOrdinal();  // class
    reader.SkipNameOrOrdinal();  // title
    reader.Skip(reader.Word());  // creation data
    // An item cut short is not added, since its later fields would be zeros rather than template
    // data.
    if (reader.Ok()) items.push_back(place);
}
}  // namespace

bool ReadDialogTemplate(const void* data, std::size_t size, DialogTemplateFrame& frame,
                        std::vector<DialogItemPlace>& items) {
    frame = DialogTemplateFrame{};
    items.clear();
    TemplateReader reader(data, size);
    // An extended template starts with version 1 and the signature where a
    // classic one has its style.
    const std::uint32_t first = reader.DoubleWord();
    // The bytes 01 00 FF FF read as 0xFFFF0001: low word 1, high word the signature.
    const bool extended = (first & 0xFFFF) == 1 && first >> 16 == ExtendedSignature;
    std::uint32_t style = first;
    if (extended) {
        reader.Skip(8);  // help id, extended style
        style = reader.DoubleWord();
    } else {
        reader.Skip(4);  // extended style
    }
    const int count = reader.Word();
    const DialogItemPlace place = ReadPlace(reader);
    frame.style = style;
    frame.width = place.width;
    frame.height = place.height;
    reader.SkipNameOrOrdinal();  // menu
    reader.SkipNameOrOrdinal();  // class
    reader.SkipText();           // title
    if (style & SetFontStyle) {
        frame.hasFont = true;
        frame.pointSize = reader.Word();
        if (extended) {
            frame.weight = reader.Word();
            const std::uint16_t italicAndSet = reader.Word();
            frame.italic = (italicAndSet & 0xFF) != 0;
            // Italic and character set are two adjacent bytes read as one word, so the second is
            // the high byte.
            frame.charSet = italicAndSet >> 8;
        }
        frame.face = reader.Text();
    }
    // The count comes from the data; testing Ok stops a count too large for the bytes at the first
    // failed item.
    for (int i = 0; i < count && reader.Ok(); ++i) ReadItem(reader, extended, items);
    if (reader.Ok()) return true;
    frame = DialogTemplateFrame{};
    items.clear();
    return false;
}

bool ReadDialogTemplateItems(const void* data, std::size_t size, std::vector<DialogItemPlace>& items) {
    DialogTemplateFrame frame;
    return ReadDialogTemplate(data, size, frame, items);
}
