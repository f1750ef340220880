/*
 * Checks how a Component takes its place in a column of window parts and keeps its visible flag in
 * step with the settings and the menu item. A small Part notes where it was created, while
 * recording fakes receive the window, menu and settings calls. Place reads and updates two running
 * values, the next free top and the gap in dialog units, so parts are placed from the top down.
 */
#include "base/Component.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/AppContext.h"
#include "tests/unit/fakes/RecordingComponentWindows.h"
#include "tests/unit/fakes/RecordingMenuChecks.h"
#include "tests/unit/fakes/RecordingSettings.h"

namespace {

// A part whose Create makes one window of a fixed height.
class Part : public Component {
public:
    Part(WindowRef window, int partHeight) : Component("Memory", 213), window(window), partHeight(partHeight) {}

    // Needs the windows pointer that MakePart sets, since the new window is registered as existing
    // through it. createdAt grows by one per call, which is how a test tells a creation from a
    // move.
    WindowRef Create(int top) override {
        createdAt.push_back(top);
        x = 6;
        y = top;
        width = 216;
        height = partHeight;
        windows->existing.insert(window);
        return window;
    }

    WindowRef window;
    int partHeight;
    std::vector<int> createdAt;
    RecordingComponentWindows* windows = nullptr;
};

class ComponentTest : public ::testing::Test {
protected:
    // baseUnitY is shared by the whole program, so the old value is saved before it is replaced
    // and the destructor puts it back.
    ComponentTest() {
        savedBaseUnitY = AppContext::baseUnitY;
        AppContext::baseUnitY = 16;  // one vertical dialog unit is 2 pixels
    }
    ~ComponentTest() override { AppContext::baseUnitY = savedBaseUnitY; }

    Part MakePart(WindowRef window, int height, bool visible) {
        Part part(window, height);
        part.windows = &windows;
        part.visible = visible;
        return part;
    }

    std::uint16_t savedBaseUnitY;
    RecordingComponentWindows windows;
    RecordingMenuChecks menu;
    RecordingSettings settings;
};

TEST_F(ComponentTest, PlaceCreatesAVisiblePartOnceThenMovesIt) {
    Part part = MakePart(0x11, 40, true);
    int top = 10;
    int gap = 4;

    // The gap is 4 units of 2 pixels: the part starts at 10 + 8 = 18, and the next free top is 18
    // + 40 = 58.
    part.Place(top, gap);
    EXPECT_EQ(part.createdAt, std::vector<int>{18});
    EXPECT_EQ(part.handle, WindowRef{0x11});
    EXPECT_EQ(top, 58);
    EXPECT_EQ(gap, 3);

    top = 0;
    // The gap of 3 carries over, so y is 0 + 6 and top ends at 6 + 40 = 46.
    part.Place(top, gap);
    EXPECT_EQ(part.createdAt.size(), 1u);
    ASSERT_EQ(windows.moves.size(), 1u);
    const auto& move = windows.moves[0];
    EXPECT_EQ(move.window, WindowRef{0x11});
    EXPECT_EQ(move.x, 6);
    EXPECT_EQ(move.y, 6);
    EXPECT_EQ(move.width, 216);
    EXPECT_EQ(move.height, 40);
    EXPECT_EQ(top, 46);
}

TEST_F(ComponentTest, HiddenPartLosesItsWindowsAndTakesNoRoom) {
    Part above = MakePart(0x21, 40, true);
    Part hidden = MakePart(0x22, 30, true);
    Part below = MakePart(0x23, 20, true);
    int top = 0;
    int gap = 4;
    for (Part* part : {&above, &hidden, &below}) part->Place(top, gap);

    hidden.visible = false;
    top = 0;
    gap = 4;
    // The hidden part must leave the gap at 3 as well as top at 48, or the part below would not
    // land at 54.
    for (Part* part : {&above, &hidden, &below}) part->Place(top, gap);

    EXPECT_EQ(windows.destroyed, std::vector<WindowRef>{0x22});
    EXPECT_EQ(hidden.handle, WindowRef{0});
    EXPECT_EQ(below.y, 8 + 40 + 6);  // straight below the first part
    EXPECT_EQ(top, 8 + 40 + 6 + 20);
}

TEST_F(ComponentTest, DestroyForgetsAWindowThatIsAlreadyGone) {
    Part part = MakePart(0x31, 10, true);
    part.handle = 0x31;  // never registered as existing

    part.Destroy();

    EXPECT_TRUE(windows.destroyed.empty());
    EXPECT_EQ(part.handle, WindowRef{0});
}

TEST_F(ComponentTest, ReadSettingsTakesTheStoredFlagAndChecksTheMenuItem) {
    struct {
        const char* stored;  // null: no such key
        bool visible;
    } cases[] = {{nullptr, true}, {"1", true}, {"0", false}};
    for (const auto& c : cases) {
        RecordingMenuChecks checks;
        settings.values.clear();
        if (c.stored) settings.values["Memory"] = c.stored;
        // The part starts with the opposite flag, so the expected value can only come from
        // ReadSettings.
        Part part = MakePart(0x41, 10, !c.visible);

        part.ReadSettings();

        EXPECT_EQ(part.visible, c.visible) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(checks.IsChecked(213), c.visible);
        EXPECT_EQ(checks.calls, c.visible ? 1 : 0);
    }
}

TEST_F(ComponentTest, WriteSettingsStoresTheFlag) {
    Part part = MakePart(0x51, 10, true);
    part.WriteSettings();
    part.visible = false;
    // Hiding stores "0" rather than dropping the key, because a missing key reads back as visible.
    part.WriteSettings();

    using Write = std::pair<std::string, std::string>;
    EXPECT_EQ(settings.writes, (std::vector<Write>{{"Memory", "1"}, {"Memory", "0"}}));
}

TEST_F(ComponentTest, TogglingTwiceRestoresFlagAndCheckMark) {
    Part part = MakePart(0x61, 10, false);

    part.Toggle();
    EXPECT_TRUE(part.visible);
    EXPECT_TRUE(menu.IsChecked(213));

    part.Toggle();
    EXPECT_FALSE(part.visible);
    EXPECT_FALSE(menu.IsChecked(213));
}

}  // namespace
