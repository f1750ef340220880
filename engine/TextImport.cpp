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
#include "engine/DecimalDecision.h"
#include "engine/DecimalQuestion.h"
#include "engine/ForeignText.h"
#include "engine/Syntax.h"
#include "engine/TextDecoding.h"
#include "entry/NumberField.h"
#include "framework/FileSystem.h"
#include "numbers/NumberFormat.h"
#include "numbers/NumberGlobals.h"
#include "tape/Tape.h"
#include "tape/TapeLinesFormat.h"
#include "tape/WaitCursor.h"

namespace {
constexpr int MaxNumberLength = ForeignText::MaxNumberLength;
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

// A number read from normalised text, and the text it took.
struct FoundNumber {
    const char* begin;
    const char* end;
    double value;
};

// Reads the number whose first digit is at `at`; its sign may reach back to
// `from`. A time is read in the units' own format, as typed.
FoundNumber ReadNumber(const NumberFormat& format, const char* from, const char* at, char decimal) {
    if (ForeignText::StartsTime(at)) {
        const CharSet timeChars(NumberChars.CStr());
        const bool negative = at > from && at[-1] == '-';
        int length = NumberRun(at, timeChars);
        const double value = format.Parse(at, length, true);
        return {negative ? at - 1 : at, at + (length > 0 ? length : 1), negative ? -value : value};
    }
    ForeignText::Number number;
    ForeignText::Read(from, at, decimal, DecimalChar ? DecimalChar : '.', number);
    int length = number.length;
    const double value = format.Parse(number.plain, length, true);
    return {number.begin, number.end, number.negative ? -value : value};
}

// The numbers of the first lines that hold any, read with `decimal` and
// shown as the tape shows them: a line of text for each line.
std::string PreviewLines(const NumberFormat& format, const char* text, char decimal) {
    constexpr int MaxLines = 4;
    std::string out;
    int lines = 0;
    bool lineHasNumbers = false;
    const char* from = text;  // past the last number read, which keeps its sign
    for (const char* p = text; *p && lines < MaxLines;) {
        if (*p == '\n' && lineHasNumbers) {
            out += "\n";
            ++lines;
            lineHasNumbers = false;
        }
        const char* date = ForeignText::IsDigit(*p) ? ForeignText::SkipDate(p) : nullptr;
        if (!ForeignText::IsDigit(*p) || date) {
            p = date ? date : p + 1;
            continue;
        }
        const FoundNumber number = ReadNumber(format, from, p, decimal);
        if (lineHasNumbers) out += "   ";
        out += format.Format(number.value, 0, true);
        lineHasNumbers = true;
        p = from = number.end;
    }
    return out;
}

// The decimal character to read normalised text with: the one the text
// settles, else the locale's, unless the text is unclear: then the choice
// made earlier in this run, or the user's answer (0: cancelled).
char ChooseDecimal(const NumberFormat& format, const char* text) {
    const char locale = DecimalChar ? DecimalChar : '.';
    const DecimalDecision decision(text);
    if (const char settled = decision.Settled()) return settled;
    if (!decision.Unclear(ThousandsChar)) return locale;
    if (const char remembered = DecimalDecision::Remembered()) return remembered;
    const char chosen = CurrentDecimalQuestion().Ask(MainWindowRef, PreviewLines(format, text, '.'),
                                                    PreviewLines(format, text, ','), locale == ',' ? ',' : '.');
    if (chosen) DecimalDecision::Remember(chosen);
    return chosen;
}

void Warn(const char* text) { CurrentNotice().Show(MainWindowRef, text, nullptr, NoticeStyle::IconWarning); }

// The file's length, or -1 when it cannot be told.
long LengthOf(std::FILE* in) {
    if (std::fseek(in, 0, SEEK_END) != 0) return -1;
    const long length = std::ftell(in);
    if (length < 0 || std::fseek(in, 0, SEEK_SET) != 0) return -1;
    return length;
}

// Reads a foreign file as text, decoded as TextDecoding::FromFile says, and
// enters its numbers.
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
    const std::size_t read = std::fread(text.get(), 1, static_cast<std::size_t>(length), in.get());
    const std::string utf8 = TextDecoding::FromFile(text.get(), read);
    return engine.EnterData(utf8.c_str(), utf8.size() + 1, Syntax::KindUtf8Text, EntrySource::Paste);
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
    } else if (kind == KindText || kind == KindUnicodeText || kind == KindUtf8Text) {
        // Text is read only up to its NUL, and never past the block.
        const char* bytes = static_cast<const char*>(data);
        const std::string text = kind == KindText          ? TextDecoding::FromCodePage(bytes, size)
                                 : kind == KindUnicodeText ? TextDecoding::FromUtf16(bytes, size)
                                                           : std::string(bytes, strnlen(bytes, size));
        result = ParseText(text.c_str(), source);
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

bool Syntax::ParseText(const char* utf8, std::uint16_t source) {
    const std::string text = ForeignText::Normalize(utf8, std::strlen(utf8));
    const char decimal = ChooseDecimal(entry.number.GetFormat(), text.c_str());
    // A cancelled question enters nothing, and is no failure.
    return !decimal || ParseNumbers(text.c_str(), decimal, source);
}

bool Syntax::ParseNumbers(const char* text, char decimal, std::uint16_t source) {
    bool first = true;
    bool result = true;
    const char* p = text;
    while (const char* q = result ? NextDigit(p) : nullptr) {
        if (const char* date = ForeignText::SkipDate(q)) {
            p = date;
            continue;
        }
        // .5, -.5, -5, ($5) are read whole, but a character an earlier
        // number used (12-.5: the '-' was 12's operator) is not taken again.
        const FoundNumber number = ReadNumber(entry.number.GetFormat(), p, q, decimal);
        if (number.begin > p && !PassBlankLines(p, number.begin - 1, source, first)) return false;
        first = false;
        p = number.end;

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
        result = EnterNumber(source, number.value, opText);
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
