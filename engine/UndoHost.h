#pragma once
// What the undo recorder needs from the program that owns the engine: the
// engine in use (which a change of syntax replaces), a way back to the
// syntax a step was taken in, and a word when the steps have changed so that
// the Undo and Redo items can follow. The main window answers; unit tests
// use a small fake.
#include <cstdint>

class Syntax;

class UndoHost {
public:
    virtual Syntax& Engine() = 0;
    // Makes `syntaxId` (261, 262 or 263) the syntax in use, as the Syntax
    // menu does.
    virtual void SelectSyntax(std::uint16_t syntaxId) = 0;
    // A step was recorded, undone or redone.
    virtual void HistoryChanged() = 0;

protected:
    ~UndoHost() = default;
};
