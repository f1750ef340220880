#pragma once
// What every fuzz target runs against: the tape with its fakes, an entry
// line, and an engine of each syntax, set up once per process.
#include <memory>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/NumberGlobals.h"
#include "engine/RpnSyntax.h"
#include "entry/MemBar.h"
#include "entry/NumberField.h"
#include "entry/TrigBar.h"
#include "framework/AppContext.h"
#include "tape/TapeLinesFormat.h"
#include "tests/unit/fakes/RecordingNotice.h"
#include "tests/unit/fakes/RecordingSettings.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/TestTape.h"

struct FuzzWorld {
    FuzzWorld() {
        AppContext::AppName = "Pellix";
        RebuildNumberChars();
        TapeLinesFormatId = 0xC100;
        tape.exitStyle = 1;
        tape.Create(0);
    }

    // One of the three syntaxes, picked by `choice`.
    Syntax& Engine(unsigned char choice) {
        switch (choice % 3) {
        case 0: return calculator;
        case 1: return adding;
        default: return rpn;
        }
    }

    // Starts an input afresh: an empty tape, and some inputs with the first
    // line selected so that entries are inserted and recalculated.
    void Reset(bool selectFirst) {
        tape.Clear(true);
        if (selectFirst) {
            tape.Append(std::make_unique<TapeLine>(1, '+', 0, ' '));
            tape.Append(std::make_unique<TapeLine>(2, 'T', 0, ' '));
            tape.box.Select({0});
        }
        // The fakes record every call; a long run would otherwise keep them
        // all and run out of memory.
        notice.boxes.clear();
        tape.box.log.clear();
        host.selectionFlags.clear();
        settings.writes.clear();
    }

    RecordingNotice notice;
    RecordingSettings settings;
    RecordingTapeHost host;
    TestTape tape{host};
    MemBar memory;
    TrigBar trig;
    NumberField entry;
    CalculatorSyntax calculator{tape, memory, entry, trig};
    AddingMachineSyntax adding{tape, memory, entry, trig};
    RpnSyntax rpn{tape, memory, entry, trig};
};
