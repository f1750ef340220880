// Both programs at the screen's DPI. The suite runs at 96 DPI, where every
// size is the design's; tools/e2e-dpi.sh runs this group again in prefixes
// at 144 and 192 DPI on a 2560x1600 screen, where every part is that much
// larger in both directions and the window still fits the screen.
#include <cmath>
#include <string>

#include "resources/install_ids.h"
#include "tests/gui/InstallerDriver.h"
#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

std::string Named(const char* what) { return "dpi" + std::to_string(ScreenDpi()) + "-" + what; }

SIZE SizeOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// A size of the calculator and what it measures at 96 DPI with every part
// shown and eight tape lines.
struct Figure {
    const char* part;
    int at96;
    int (*measure)(const Pellix&);
};

int ButtonWidth(const Pellix& p, int id) { return SizeOf(GetDlgItem(p.Panel(id), id)).cx; }
int ButtonHeight(const Pellix& p, int id) { return SizeOf(GetDlgItem(p.Panel(id), id)).cy; }
int EntryFrame(const Pellix& p, bool high) {
    const auto frames = Children(p.main, "Static");
    if (frames.empty()) return 0;
    const SIZE size = SizeOf(frames.front());
    return high ? size.cy : size.cx;
}

const Figure Figures[] = {
    {"client width", 203, [](const Pellix& p) { return static_cast<int>(p.Client().right); }},
    {"client height", 458, [](const Pellix& p) { return static_cast<int>(p.Client().bottom); }},
    {"number pad key width", 35, [](const Pellix& p) { return ButtonWidth(p, 55); }},
    {"number pad key height", 24, [](const Pellix& p) { return ButtonHeight(p, 55); }},
    {"memory key width", 35, [](const Pellix& p) { return ButtonWidth(p, 83); }},
    {"memory key height", 24, [](const Pellix& p) { return ButtonHeight(p, 83); }},
    {"finance key width", 35, [](const Pellix& p) { return ButtonWidth(p, 76); }},
    {"finance key height", 24, [](const Pellix& p) { return ButtonHeight(p, 76); }},
    {"functions key width", 35, [](const Pellix& p) { return ButtonWidth(p, 114); }},
    {"functions key height", 24, [](const Pellix& p) { return ButtonHeight(p, 114); }},
    {"statistics key width", 35, [](const Pellix& p) { return ButtonWidth(p, 97); }},
    {"statistics key height", 24, [](const Pellix& p) { return ButtonHeight(p, 97); }},
    {"trigonometry key width", 35, [](const Pellix& p) { return ButtonWidth(p, 1001); }},
    {"trigonometry key height", 24, [](const Pellix& p) { return ButtonHeight(p, 1001); }},
    {"entry line width", 189, [](const Pellix& p) { return EntryFrame(p, false); }},
    {"entry line height", 24, [](const Pellix& p) { return EntryFrame(p, true); }},
    {"tape line height", 16,
     [](const Pellix& p) { return static_cast<int>(SendMessageA(p.TapeList(), LB_GETITEMHEIGHT, 0, 0)); }},
};

// Every figure at `dpi`: exactly the 96-DPI one at 96, else within 10 % of
// that one scaled by DPI / 96.
void ExpectFiguresAt(const Pellix& pellix, int dpi) {
    for (const Figure& figure : Figures) {
        const int measured = figure.measure(pellix);
        if (dpi == 96) {
            EXPECT_EQ(measured, figure.at96) << figure.part;
            continue;
        }
        const double expected = figure.at96 * dpi / 96.0;
        EXPECT_NEAR(measured, expected, expected * 0.1) << figure.part << " at " << dpi << " DPI";
    }
}

RECT WorkArea() {
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

class Dpi : public ::testing::Test {
protected:
    void SetUp() override { WriteSettings({{"Tips", "0"}}); }
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        RemoveFile(SettingsFile());
    }

    Pellix pellix;
};

TEST_F(Dpi, EveryPartGrowsByTheDpiInBothDirections) {
    ASSERT_TRUE(pellix.Start());
    ExpectFiguresAt(pellix, ScreenDpi());
}

// 25 tape lines and every panel: the window shows as many lines as the work
// area holds, and no part of it lies outside.
TEST_F(Dpi, TheWindowWithEveryPanelAndALongTapeFitsTheWorkArea) {
    WriteSettings({{"Tips", "0"}, {"HistLines", "25"}, {"Top", "200"}});
    ASSERT_TRUE(pellix.Start());
    const RECT work = WorkArea();
    EXPECT_TRUE(Inside(pellix.Frame(), work)) << "the window reaches " << pellix.Frame().bottom << " of " << work.bottom;
    for (int id : {1000, 97, 114, 1004, 76, 55}) {
        ASSERT_NE(pellix.Panel(id), nullptr) << id;
        RECT panel{};
        GetWindowRect(pellix.Panel(id), &panel);
        EXPECT_TRUE(Inside(panel, work)) << "panel of " << id;
    }
    ASSERT_NE(pellix.TapeList(), nullptr);
    const int line = static_cast<int>(SendMessageA(pellix.TapeList(), LB_GETITEMHEIGHT, 0, 0));
    RECT list{};
    GetClientRect(pellix.TapeList(), &list);
    EXPECT_GE(list.bottom / line, 1);
    EXPECT_LE(list.bottom / line, 25);
    // No whole line more would have fitted.
    EXPECT_TRUE(list.bottom / line == 25 || pellix.Frame().bottom - pellix.Frame().top + line > work.bottom - work.top);
}

// A negative number, an operator column and a break line on the tape; then a
// financial calculator over it.
TEST_F(Dpi, ScreenshotsOfTheCalculatorAndAFinancialDialog) {
    ASSERT_TRUE(pellix.Start());
    pellix.Type("5-8=");
    pellix.Type("\x1b");
    pellix.Type("12+7.5=");
    pellix.WaitForPainted();
    Screenshot(Named("main-window"));

    pellix.PostChar('L');
    HWND loan = WaitForDialog(pellix.program.Id());
    ASSERT_NE(loan, nullptr);
    Screenshot(Named("loan-dialog"));
    PressButton(loan, IDCANCEL);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}

TEST(DpiInstaller, ScreenshotsOfTheInstallersDialogs) {
    installer_test::Installer installer;
    ASSERT_TRUE(installer.Start());
    Screenshot(Named("installer"));
    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    Screenshot(Named("install-dialog"));
    installer.Close();
}

// Moving the window to a monitor of a quarter more DPI and back: every part
// follows, and the tape stays scrolled where it was with its selection.
TEST_F(Dpi, AMoveToAMonitorOfAnotherDpiRescalesAndKeepsTheTapesPlace) {
    ASSERT_TRUE(pellix.Start());
    for (int i = 0; i < 30; ++i) pellix.Type("1+");
    HWND list = pellix.TapeList();
    ASSERT_NE(list, nullptr);
    SendMessageA(list, LB_SETTOPINDEX, 6, 0);
    SendMessageA(list, LB_SETSEL, TRUE, 9);
    pellix.Settle();
    const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    ASSERT_GT(top, 0);

    const int dpi = ScreenDpi();
    ProbeHook dpiProbe(WH_CALLWNDPROC, "DpiProbeHook", GetWindowThreadProcessId(pellix.main, nullptr));
    ASSERT_TRUE(dpiProbe.Ready());
    const int larger = dpi * 5 / 4;
    SendMessageA(pellix.main, RegisterWindowMessageA("PellixDpiProbe"), larger, dpi);
    pellix.WaitForPainted();
    Screenshot(Named("moved-to-a-larger-scale"));
    ExpectFiguresAt(pellix, larger);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), top);
    EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_GT(SendMessageA(list, LB_GETSEL, 9, 0), 0);

    SendMessageA(pellix.main, RegisterWindowMessageA("PellixDpiProbe"), dpi, larger);
    pellix.WaitForPainted();
    ExpectFiguresAt(pellix, dpi);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), top);
    EXPECT_GT(SendMessageA(list, LB_GETSEL, 9, 0), 0);
}

}  // namespace
