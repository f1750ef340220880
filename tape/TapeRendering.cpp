#include "tape/TapeRendering.h"

#include <cstring>
#include <string>

#include "base/SyntaxGlobals.h"
#include "tape/Tape.h"
#include "tape/TapeLine.h"
#include "tape/TapeLinesFormat.h"
#include "tape/TapeTrailer.h"

namespace {
const char RichHeader[] = "{\\rtf1\\ansi \\tqr\\tx2160\\tqc\\tx2520 ";

bool ShowsNumber(const TapeLine& line) { return line.symbol != ' '; }

// The note's characters in rich text: the RTF specials escaped, and every
// character beyond ASCII as \uN? (UTF-16 units, signed, as RTF counts them).
void AppendRichNote(std::string& out, const std::string& note) {
    for (std::size_t at = 0; at < note.size();) {
        const unsigned char lead = static_cast<unsigned char>(note[at]);
        if (lead < 0x80) {
            if (lead == '\\' || lead == '{' || lead == '}') out += '\\';
            out += static_cast<char>(lead);
            ++at;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        unsigned long point = lead & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length && at + i < note.size(); ++i)
            point = point << 6 | (static_cast<unsigned char>(note[at + i]) & 0x3F);
        at += length;
        const auto unit = [&out](unsigned long value) {
            out += "\\u" + std::to_string(static_cast<int>(static_cast<short>(value))) + "?";
        };
        if (point >= 0x10000) {
            point -= 0x10000;
            unit(0xD800 + (point >> 10));
            unit(0xDC00 + (point & 0x3FF));
        } else {
            unit(point);
        }
    }
}

// Room for the texts, as the clipboard blocks have always been sized: per
// line its line break and, with a number, the number, a tab and two
// characters (rich text: two tabs and their words), plus 11 bytes.
void Reserve(TapeRendering& out, const std::vector<TapeLine*>& lines) {
    std::size_t plain = 11;
    std::size_t rich = sizeof RichHeader - 1 + 11;
    for (const TapeLine* line : lines) {
        plain += 2;
        rich += 6;
        if (ShowsNumber(*line)) {
            const std::size_t length = std::strlen(line->value.Text());
            plain += length + 3;
            rich += length + 12;
        }
        if (!line->note.empty()) {
            plain += line->note.size() + 2;
            rich += 6 * line->note.size() + 10;
        }
    }
    out.text.reserve(plain);
    out.richText.reserve(rich);
}

// The operator text of a block record: left-justified, so a line showing
// ' +' gives '+' and a NUL.
TapeLinesRecord RecordOf(const TapeLine& line, int command) {
    if (command == RenderOnlyNumbers) return {line.value.Value(), {'#', 0}};
    if (line.prefix != ' ') return {line.value.Value(), {line.prefix, line.symbol}};
    return {line.value.Value(), {line.symbol, 0}};
}
}  // namespace

TapeRendering RenderTapeLines(const std::vector<TapeLine*>& lines, int command) {
    TapeRendering out;
    Reserve(out, lines);
    const bool withOperators = command != RenderOnlyNumbers;
    std::vector<TapeLinesRecord> records;
    records.reserve(lines.size());

    out.richText = RichHeader;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TapeLine& line = *lines[i];
        if (ShowsNumber(line)) {
            const char* number = line.value.Text();
            out.text += number;
            out.richText += "\\tab ";
            out.richText += number;
            if (withOperators) {
                out.text += '\t';
                out.text += line.prefix;
                out.text += line.symbol;
                out.richText += "\\tab ";
                out.richText += line.prefix;
                out.richText += line.symbol;
            }
        }
        // The note has a column of its own: after the number's (and the
        // operator's) even on a line without a number.
        if (!line.note.empty()) {
            if (!ShowsNumber(line)) {
                out.text += withOperators ? "\t" : "";
                out.richText += withOperators ? "\\tab \\tab " : "\\tab ";
            }
            out.text += '\t';
            out.text += line.note;
            out.richText += "\\tab ";
            AppendRichNote(out.richText, line.note);
        }
        // A single number copied alone is the bare number.
        if (withOperators || lines.size() != 1) out.text += "\r\n";
        out.richText += i + 1 < lines.size() ? "\\line " : "\\par }";
        records.push_back(RecordOf(line, command));
    }
    out.tapeLines = TapeLinesFormat::Encode(records);
    // The notes follow the records, in the trailer a tape file has.
    std::string trailer;
    TapeTrailer::Of(std::vector<const TapeLine*>(lines.begin(), lines.end()), SyntaxIds::Calculator).Append(trailer);
    out.tapeLines.insert(out.tapeLines.end(), trailer.begin(), trailer.end());
    return out;
}

TapeRendering Tape::RenderSelection(int command) const {
    std::vector<TapeLine*> selected;
    if (SelectedLines(selected) == 0) {
        CurrentNotice().Show(host.MainWindow(), "No Tape Lines Selected!", "Reminder", NoticeStyle::IconInformation);
        TapeRendering none;
        none.tapeLines = TapeLinesFormat::Encode({});
        return none;
    }
    return RenderTapeLines(selected, command);
}
