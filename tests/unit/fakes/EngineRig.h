#pragma once
// An engine of one syntax wired as the main window wires it: a shown tape in
// an in-memory list box, the entry field with a recording control, the memory
// with its indicator and the trigonometry state with its switches. Program
// globals start as at program start-up.
#include <memory>
#include <string>
#include <vector>

#include "base/SyntaxGlobals.h"
#include "engine/Syntax.h"
#include "entry/MemBar.h"
#include "entry/NumberEdit.h"
#include "entry/NumberField.h"
#include "entry/TrigBar.h"
#include "tests/unit/fakes/DefaultNumberGlobals.h"
#include "tests/unit/fakes/RecordingEntryControl.h"
#include "tests/unit/fakes/RecordingMemoryIndicator.h"
#include "tests/unit/fakes/RecordingNotice.h"
#include "tests/unit/fakes/RecordingSettings.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/RecordingTrigControls.h"
#include "tests/unit/fakes/TestTape.h"

// Sets the globals before anything reads them (the entry's format takes Units).
struct EngineGlobals {
    explicit EngineGlobals(std::uint16_t syntaxId) {
        PendingError = nullptr;
        SyntaxId = syntaxId;
        MainWindowRef = 0x100;
        SetActiveNumberEdit(nullptr);
    }
    ~EngineGlobals() { SetActiveNumberEdit(nullptr); }

    DefaultNumberGlobals numbers;
};

template <class SyntaxType>
class EngineRig {
public:
    explicit EngineRig(std::uint16_t syntaxId) : globals(syntaxId), tape(host), control(entry) {
        tape.Create(0);
        memory.AttachIndicator(&indicator);
        trig.AttachControls(&trigControls);
        engine = std::make_unique<SyntaxType>(tape, memory, entry, trig);
        // The main window answers a recalculation request with the engine's.
        host.onRecalculation = [this] { engine->Recalculate(); };
    }

    // Each character is one key code.
    void Keys(const std::string& keys) {
        for (char c : keys) engine->Input(static_cast<unsigned char>(c));
    }

    // The tape as a user reads it: value and operator column ("20| T");
    // lines that show no number as "break" or "blank".
    std::vector<std::string> Lines() const {
        std::vector<std::string> shown;
        for (const auto& line : tape.Lines()) {
            if (line->symbol == ' ')
                shown.emplace_back(line->op == TapeOpBreak ? "break" : "blank");
            else
                shown.push_back(std::string(line->value.Text()) + "|" + line->prefix + line->symbol);
        }
        return shown;
    }
    TapeLine& Line(int index) const {
        auto it = tape.Lines().begin();
        std::advance(it, index);
        return **it;
    }
    // Edits line `index` to `value` and recalculates, as taking an in-place
    // edit of its number does.
    void EditLine(int index, double value) {
        Line(index).value.Set(value);
        tape.SeekLine(&Line(index));
        engine->Recalculate();
    }
    std::string Display() const { return control.Display(); }
    const CalcState& State() const { return engine->State(); }
    // The texts of the boxes shown so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : notice.boxes) texts.push_back(box.text);
        return texts;
    }

    EngineGlobals globals;
    RecordingNotice notice;
    RecordingSettings settings;
    RecordingTapeHost host;
    TestTape tape;
    NumberField entry;
    RecordingEntryControl control;
    MemBar memory;
    RecordingMemoryIndicator indicator;
    TrigBar trig;
    RecordingTrigControls trigControls;
    std::unique_ptr<SyntaxType> engine;
};
