#include "tape/TapeRendering.h"

#include <cstring>

#include "tape/Tape.h"
#include "tape/TapeLine.h"
#include "tape/TapeLinesFormat.h"

namespace {
const char RichHeader[] = "{\\rtf1\\ansi \\tqr\\tx2160\\tqc\\tx2520 ";

bool ShowsNumber(const TapeLine& line) { return line.symbol != ' '; }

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
        // A single number copied alone is the bare number.
        if (withOperators || lines.size() != 1) out.text += "\r\n";
        out.richText += i + 1 < lines.size() ? "\\line " : "\\par }";
        records.push_back(RecordOf(line, command));
    }
    out.tapeLines = TapeLinesFormat::Encode(records);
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
