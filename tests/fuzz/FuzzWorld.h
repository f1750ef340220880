#pragma once
// What every fuzz target runs against: the tape with its fakes, an entry
// line, and an engine of each syntax, set up once per process.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "entry/MemBar.h"
#include "entry/NumberField.h"
#include "entry/TrigBar.h"
#include "framework/AppContext.h"
#include "numbers/NumberGlobals.h"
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

    // Data another program may paste, in clipboard format `format`: the
    // first byte picks the syntax, the source (0x20) and whether a line is
    // selected (0x10); the rest is the data, without a NUL at its end, so that
    // reading past the block shows.
    void Paste(const std::uint8_t* data, std::size_t size, unsigned format) {
        if (size == 0) return;
        const unsigned char options = data[0];
        Reset(options & 0x10);
        const std::vector<std::uint8_t> block(data + 1, data + size);
        const std::uint16_t source = options & 0x20 ? EntrySource::PasteNumbers : EntrySource::Paste;
        Engine(options).EnterData(block.data(), block.size(), format, source);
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
