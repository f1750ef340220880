#pragma once
// The soak test's stream of random actions from one seed, as text lines a
// player carries out ("keys 53,43", "cmd 33 0", "resize 10 20 300 120"):
// typed keys, menu commands, clipboard contents and pastes, tape-line
// selections and clicks, in-place edits, resizes and system commands, posted
// keys and panel buttons. The verbs and their arguments are those of the
// team's monkey tool, so a sequence replays in either. The same seed and the
// same observations of the window give the same actions.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace soak {

// What the next action may depend on, as the player last saw the window.
struct Observed {
    int tapeItems = 0;                 // items in the tape's list (0 when hidden)
    bool iconic = false;
    bool zoomed = false;
    std::vector<int> panelButtons;     // ids of the shown panels' enabled buttons
};

class Actions {
public:
    explicit Actions(std::uint64_t seed) : random_(seed) {}

    // The next action. An in-place edit comes as three actions in a row
    // (open the editor, type into it, finish it).
    std::string Next(const Observed& window);
    // The seed of the decisions taken while the next action runs (which
    // button a box gets), drawn from the same stream.
    unsigned NextDecisionSeed() { return static_cast<unsigned>(random_()); }

private:
    unsigned Below(unsigned n) { return n ? static_cast<unsigned>(random_() % n) : 0; }
    bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
    void AddNumber(std::vector<int>& keys);

    std::string Expression();
    std::string SingleKeys();
    std::string DigitRun();
    std::string Selection(int items);
    std::string InPlaceEdit(int items);
    std::string Resize();
    std::string SystemCommand();
    std::string PostedKey();
    std::string PostedControlCharacter();
    std::string PanelButton(const Observed& window);
    std::string Scroll(int items);

    std::mt19937_64 random_;
    // Actions already chosen to follow the last one.
    std::deque<std::string> pending_;
    // Actions until a window made tiny, minimised or maximised gets a usable
    // size again (0: none due).
    int restoreIn_ = 0;
};

// Key codes as the action lines write them ("53,43").
std::string JoinCodes(const std::vector<int>& codes);
std::vector<int> SplitCodes(const std::string& text);

}  // namespace soak
