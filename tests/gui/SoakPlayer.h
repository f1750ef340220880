#pragma once
// Carries out the soak test's action lines (SoakActions.h) on a running
// calculator, answering its boxes meanwhile (SoakBoxes.h), and says how the
// program came through: it must stay alive, answer within 10 s after every
// action, raise no more than 3 boxes for one action, and keep a sound tape
// (SoakTapeCheck.h) whenever the action "tapecheck" looks at it.
#include <string>

#include "tests/gui/PellixDriver.h"
#include "tests/gui/SoakActions.h"
#include "tests/gui/SoakBoxes.h"

namespace soak {

enum class Status { Ok, Crash, Hang, Storm, Stuck, TapeFault };
const char* StatusName(Status status);

struct Outcome {
    Status status = Status::Ok;
    std::string detail;
};

class Player {
public:
    // `pellix` has been started and stays running while the player lives.
    explicit Player(pellix_test::Pellix& pellix);

    // Carries out one action line with the decisions of `decisionSeed`.
    Outcome Play(const std::string& action, unsigned decisionSeed);
    // The window as the next action may need it.
    Observed Observe() const;

private:
    // Waits until `done` holds and no box is left, answering the boxes; a
    // failure ends the wait and is kept in status_.
    template <typename Done>
    void WaitAnswering(Done done);
    // Sends a message and waits for its handler as WaitAnswering does.
    void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Posts a message and waits until the program has handled it and what
    // handling it posted in turn.
    void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Fail(Status status, const std::string& detail);
    bool Failed() const { return outcome_.status != Status::Ok; }

    HWND TapeList() const { return pellix_.TapeList(); }
    HWND LineEditor() const;
    // The middle of a tape line's item, `across` thousandths from its left
    // edge, scrolled into view first; false when there is no such line.
    bool ItemPoint(int index, int across, POINT& point);

    void Keys(const std::string& codes, bool editorOnly);
    void FinishEdit(int mode, int otherLine);
    void Click(const std::string& verb, int index, int across, int modifiers);
    void PostedKey(int virtualKey);
    void PanelButton(int id);
    void CheckTape(const std::string& tag);
    void CheckAnswers();

    pellix_test::Pellix& pellix_;
    Boxes boxes_;
    Outcome outcome_;
};

}  // namespace soak
