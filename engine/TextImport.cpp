// More of Syntax (engine/Syntax.h), kept apart from Syntax.cpp for its length.
// Text import: numbers written by other programs, from a file that is not a
// tape file or from the clipboard, entered through the syntax as if typed.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "base/SyntaxGlobals.h"
#include "engine/BatchUpdate.h"
#include "engine/Syntax.h"
#include "entry/NumberField.h"
#include "framework/FileSystem.h"
#include "numbers/NumberGlobals.h"
#include "tape/Tape.h"
#include "tape/TapeLinesFormat.h"
#include "tape/WaitCursor.h"

namespace {
constexpr unsigned KindText = 1;
// The longest run of number characters read as one number.
constexpr int MaxNumberLength = 327;
// A foreign file is read whole into memory: length + 1 bytes at most this.
constexpr long MaxForeignSize = 1000000;

const char BlankLine[] = "\n";

// A set of characters, tested with one look-up: the text is scanned a
// character at a time, and a file can hold a hundred thousand numbers.
class CharSet {
public:
    explicit constexpr CharSet(const char* chars) {
        for (; *chars; ++chars) members[static_cast<unsigned char>(*chars)] = true;
    }
    constexpr bool Has(char c) const { return members[static_cast<unsigned char>(c)]; }

private:
    bool members[256] = {};
};

// Any of these directly after a number, past blanks only, is its operator;
// after other words only the arithmetic ones count.
constexpr CharSet Operators("+-x*/%^=sLPIFDNSTE#");
constexpr CharSet ArithmeticOperators("+-x*/%^=");

struct FileCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, FileCloser>;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* NextDigit(const char* p) {
    while (*p && !IsDigit(*p)) ++p;
    return *p ? p : nullptr;
}

// How many characters from `p` can belong to a number, at most the limit.
int NumberRun(const char* p, const CharSet& numberChars) {
    int length = 0;
    while (length < MaxNumberLength && p[length] && numberChars.Has(p[length])) ++length;
    return length;
}

// The operator written after a number whose text ends at `p`: the first
// operator character on the rest of the line, unless a digit (the next
// number) comes before it. Null for none.
const char* FindOperator(const char* p) {
    const char* digit = NextDigit(p);
    bool blanksOnly = true;
    for (; *p && *p != '\n'; ++p) {
        if ((blanksOnly ? Operators : ArithmeticOperators).Has(*p)) return digit && p >= digit ? nullptr : p;
        if (*p != ' ' && *p != '\t') blanksOnly = false;
    }
    return nullptr;
}

void Warn(const char* text) { CurrentNotice().Show(MainWindowRef, text, nullptr, NoticeStyle::IconWarning); }

// The file's length, or -1 when it cannot be told.
long LengthOf(std::FILE* in) {
    if (std::fseek(in, 0, SEEK_END) != 0) return -1;
    const long length = std::ftell(in);
    if (length < 0 || std::fseek(in, 0, SEEK_SET) != 0) return -1;
    return length;
}

// Reads a foreign file as text (NUL bytes and bytes from 128 up left out)
// and enters its numbers.
bool ImportText(Syntax& engine, const char* path) {
    WaitCursorScope wait(MainWindowRef);
    Stream in(OpenFileStream(path, "rb"));
    const long length = in ? LengthOf(in.get()) : -1;
    if (length < 0) {
        Warn("Cannot open foreign format file!");
        return false;
    }
    if (length + 1 > MaxForeignSize) {
        Warn("Foreign format file too large to read!  Try using copy and paste to selectively extract the "
             "information you want.");
        return false;
    }
    const std::size_t size = static_cast<std::size_t>(length) + 1;
    std::unique_ptr<char[]> text(new (std::nothrow) char[size]);
    if (!text) {
        Warn("Not enough memory!");
        return false;
    }
    // Read whole, then closed up over the bytes left out.
    const std::size_t read = std::fread(text.get(), 1, static_cast<std::size_t>(length), in.get());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < read; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 1 && c <= 127) text[kept++] = static_cast<char>(c);
    }
    text[kept] = '\0';
    return engine.EnterData(text.get(), kept + 1, KindText, EntrySource::Paste);
}
}  // namespace

bool Syntax::ImportFile(const char* name) {
    int status = tape.ReadTape(name);
    if (status == Tape::ReadForeign && ImportText(*this, tape.file.path.CStr())) status = Tape::ReadLoaded;
    if (status == Tape::ReadLoaded) Continue();
    return status == Tape::ReadLoaded;
}

bool Syntax::EnterData(const void* data, std::size_t size, unsigned kind, std::uint16_t source) {
    tape.EndLineEdit(true, true);
    tape.SeekFirstInserted();
    inserting = tape.FirstSelected() != nullptr;
    BatchUpdate batch(tape, entry, true);

    bool result = false;
    if (!data) {
        result = false;
    } else if (kind == KindText) {
        // Text is read only up to its NUL, and never past the block.
        const char* text = static_cast<const char*>(data);
        result = std::memchr(text, '\0', size) ? ParseText(text, source)
                                               : ParseText(std::string(text, size).c_str(), source);
    } else if (kind != 0 && kind == TapeLinesFormatId) {
        const std::size_t count = TapeLinesFormat::RecordCount(data, size);
        const std::vector<std::string> notes = TapeLinesFormat::ReadNotes(data, size, count);
        result = true;
        for (std::size_t i = 0; result && i < count; ++i) {
            const TapeLinesRecord record = TapeLinesFormat::ReadRecord(data, i);
            const char text[] = {record.text[0], record.text[1], '\0'};
            const char* op = source == EntrySource::PasteNumbers ? "#" : text[0] ? text : nullptr;
            tape.ForgetPlaced();
            result = EnterNumber(source, record.value, op);
            if (result && !notes[i].empty()) GiveNote(notes[i], op);
        }
    }

    if (inserting) {
        tape.SeekFirstInserted();
        if (result) Recalculate();
        inserting = false;
    }
    return result;
}

// A pasted record's note goes to the first line the record put on the tape;
// a total record puts none (the '=' before it printed the total), and stands
// for the newest line when that is a total.
void Syntax::GiveNote(const std::string& note, const char* op) {
    TapeLine* line = tape.FirstPlaced();
    if (!line && op && *op == 'T' && tape.LastPlaced() && tape.LastPlaced()->op == 'T') line = tape.LastPlaced();
    if (line && line->note.empty()) line->note = note;
}

bool Syntax::EnterNumber(std::uint16_t source, double x, const char* text) {
    if (std::isfinite(x)) return EnterText(source, x, text);
    ReportOutOfRange();
    PendingError = nullptr;
    return false;
}

bool Syntax::ParseText(const char* text, std::uint16_t source) {
    const CharSet numberChars(NumberChars.CStr());
    bool first = true;
    bool result = true;
    const char* p = text;
    while (const char* q = result ? NextDigit(p) : nullptr) {
        // .5, -.5 and -5 are read whole, but a character an earlier number
        // used (12-.5: the '-' was 12's operator) is not taken again.
        if (q > p && q[-1] == DecimalChar) --q;
        if (q > p && q[-1] == '-') --q;
        if (q > p && !PassBlankLines(p, q - 1, source, first)) return false;
        first = false;

        int length = NumberRun(q, numberChars);
        const double value = entry.number.GetFormat().Parse(q, length, true);
        p = q + (length > 0 ? length : 1);

        char op[3] = {0, 0, 0};
        const char* opText = nullptr;
        if (source == EntrySource::PasteNumbers) {
            opText = "#";
        } else if (const char* at = FindOperator(p)) {
            op[0] = at[0];
            op[1] = at[1];
            opText = op;
            p = at + 1;
        }
        result = EnterNumber(source, value, opText);
    }
    if (!result) return false;

    // The line break after the last number only ends its line; each one
    // after that is an empty line.
    if (!first) {
        const char* end = std::strchr(p, '\n');
        if (!end) return true;
        p = end + 1;
    }
    for (const char* at = std::strchr(p, '\n'); result && at; at = std::strchr(at + 1, '\n'))
        result = EnterText(source, 0, BlankLine);
    return result;
}

bool Syntax::PassBlankLines(const char* start, const char* end, std::uint16_t source, bool first) {
    int count = first ? 1 : 0;
    for (const char* c = end + 1; c != start;) {
        --c;
        if (*c == '\n')
            ++count;
        else if (*c != ' ' && *c != '\t' && *c != '\r')
            break;
    }
    for (int i = 1; i < count; ++i)
        if (!EnterText(source, 0, BlankLine)) return false;
    return true;
}
