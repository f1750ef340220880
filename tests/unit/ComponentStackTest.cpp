/*
 * Checks the vertical layout that StackComponents gives an ordered list of parts: their tops, the
 * bottom it returns, and which windows are moved or destroyed. Test parts of fixed height share
 * one recording fake, and the fixture sets the static base unit from which margins and gaps are
 * scaled.
 */
#include "app/ComponentStack.h"

#include <gtest/gtest.h>

#include "framework/AppContext.h"
#include "tests/unit/fakes/RecordingComponentWindows.h"
#include "tests/unit/fakes/RecordingMenuChecks.h"

namespace {

// A part of a fixed pixel height that records where it was created.
class Part : public Component {
public:
    Part(WindowRef window, int partHeight, bool shown, RecordingComponentWindows& windows)
        : Component(nullptr, 0), window(window), partHeight(partHeight), windows(windows) {
        visible = shown;
    }

    // No real window is made: the part's own number is entered in the fake as existing, and
    // distinct numbers tell the parts apart in its destroyed list.
    WindowRef Create(int top) override {
        y = top;
        height = partHeight;
        windows.existing.insert(window);
        return window;
    }

    WindowRef window;
    int partHeight;
    RecordingComponentWindows& windows;
};

class ComponentStackTest : public ::testing::Test {
protected:
    // The old base unit is saved before the new one is set, so that the destructor can restore it.
    // One vertical unit is baseUnitY / 8 pixels, so 40 gives 5.
    explicit ComponentStackTest(std::uint16_t baseUnitY = 16) : saved(AppContext::baseUnitY) {
        AppContext::baseUnitY = baseUnitY;  // 16: one vertical dialog unit is 2 pixels
    }
    ~ComponentStackTest() override { AppContext::baseUnitY = saved; }

    int Stack(std::initializer_list<Part*> parts, const Part* closer) {
        std::vector<Component*> order(parts.begin(), parts.end());
        return StackComponents(order.data(), order.size(), closer);
    }

    std::uint16_t saved;
    RecordingComponentWindows windows;
    RecordingMenuChecks menu;
};

TEST_F(ComponentStackTest, PartsStackWithMarginsAndGapsAndTheCloserPartSitsNearer) {
    Part tape(1, 40, true, windows), memory(2, 24, true, windows), entry(3, 24, true, windows),
        trig(4, 46, true, windows);

    const int bottom = Stack({&tape, &memory, &entry, &trig}, &trig);

    EXPECT_EQ(tape.y, 8);                // 4 units above the first part
    EXPECT_EQ(memory.y, 8 + 40 + 6);     // 3 units between parts
    EXPECT_EQ(entry.y, 54 + 24 + 6);
    EXPECT_EQ(trig.y, 84 + 24 + 2);      // 3 units less one pixel-height of a unit (2)
    EXPECT_EQ(bottom, 110 + 46 + 8);     // 4 units below the last part
}

TEST_F(ComponentStackTest, HiddenPartsTakeNoRoomAndLoseTheirWindows) {
    Part tape(1, 40, true, windows), memory(2, 24, true, windows), entry(3, 24, true, windows),
        trig(4, 46, false, windows);
    // This first pass gives the three visible parts windows, so that the second has two to destroy
    // and one to move, the entry line from 84 to 8. The hidden trig part never gets one.
    Stack({&tape, &memory, &entry, &trig}, &trig);
    tape.visible = false;
    memory.visible = false;

    const int bottom = Stack({&tape, &memory, &entry, &trig}, &trig);

    EXPECT_EQ(windows.destroyed, (std::vector<WindowRef>{1, 2}));
    EXPECT_EQ(tape.handle, 0u);
    ASSERT_FALSE(windows.moves.empty());
    EXPECT_EQ(windows.moves.back().y, 8);  // the entry line moved up to the top
    EXPECT_EQ(bottom, 8 + 24 + 8);         // 4 + 12 + 4 units
    EXPECT_EQ(trig.handle, 0u);
}

TEST_F(ComponentStackTest, TheCloserPartAtTheTopKeepsLessThanTheTopMargin) {
    Part trig(4, 46, true, windows), entry(3, 24, true, windows);

    Stack({&trig, &entry}, &trig);

    EXPECT_EQ(trig.y, 4);  // 4 units less 2 = 2 units
}

class LargeDialogUnitsTest : public ComponentStackTest {
protected:
    LargeDialogUnitsTest() : ComponentStackTest(40) {}  // one vertical unit is 5 pixels
};

// The reduction grows with the unit's pixel height: 3 - 5 = -2 units is held at 0. A fixed
// reduction of 2 units would leave 5 pixels here.
TEST_F(LargeDialogUnitsTest, AGapReducedBelowZeroLetsThePartTouchTheOneAbove) {
    Part entry(3, 60, true, windows), trig(4, 115, true, windows);

    Stack({&entry, &trig}, &trig);

    EXPECT_EQ(trig.y, entry.y + 60);
}

}  // namespace
