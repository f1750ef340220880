// Both programs at the screen's DPI. The suite runs at 96 DPI, where every
// size is the design's; tools/e2e-dpi.sh runs this group again in prefixes
// at 120, 144, 168 and 192 DPI on a 2560x1600 screen, where every part is
// that much larger in both directions, within 3 %, its text is smoothed and
// the window still fits the screen.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "resources/ids.h"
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

// A size at `dpi`: exactly its 96-DPI size at 96, else within 3 % of that
// one scaled by DPI / 96.
void ExpectScaled(int measured, int at96, int dpi, const std::string& part) {
    if (dpi == 96) {
        EXPECT_EQ(measured, at96) << part;
        return;
    }
    const double expected = at96 * dpi / 96.0;
    EXPECT_NEAR(measured, expected, expected * 0.03) << part << " at " << dpi << " DPI";
}

void ExpectFiguresAt(const Pellix& pellix, int dpi) {
    for (const Figure& figure : Figures) ExpectScaled(figure.measure(pellix), figure.at96, dpi, figure.part);
}

SIZE ClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

// A dialog's client area and one of its controls against their 96-DPI sizes.
struct DialogFigures {
    const char* dialog;
    SIZE client;
    int control;
    SIZE controlSize;
};

void ExpectDialogAt(HWND dialog, const DialogFigures& at96, int dpi) {
    const std::string name = at96.dialog;
    const SIZE client = ClientSize(dialog);
    ExpectScaled(client.cx, at96.client.cx, dpi, name + " width");
    ExpectScaled(client.cy, at96.client.cy, dpi, name + " height");
    const SIZE control = SizeOf(GetDlgItem(dialog, at96.control));
    ExpectScaled(control.cx, at96.controlSize.cx, dpi, name + " control width");
    ExpectScaled(control.cy, at96.controlSize.cy, dpi, name + " control height");
}

// The pixels of `control` on the screen inside its 2-pixel edge, row by row,
// and that inner area's width.
std::vector<DWORD> InnerPixels(HWND control, int& width) {
    RECT r{};
    GetWindowRect(control, &r);
    InflateRect(&r, -2, -2);
    width = std::max(0, static_cast<int>(r.right - r.left));
    return ScreenPixels(r);
}

// How many colours the caption of `control` is drawn in with its face:
// 2 for unsmoothed text, many more for antialiased or ClearType text.
std::size_t CaptionColours(HWND control) {
    int width = 0;
    const std::vector<DWORD> pixels = InnerPixels(control, width);
    return std::set<DWORD>(pixels.begin(), pixels.end()).size();
}

// Whether `control`'s caption reaches the screen smoothed, once its window
// has painted it.
bool CaptionSmoothed(HWND control) {
    return WaitUntil([control] { return CaptionColours(control) > 4; });
}

bool Ink(DWORD pixel) { return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 0x80; }

// The columns between a key's caption and the nearer side of its edge.
int CaptionMargin(HWND key) {
    int width = 0;
    const std::vector<DWORD> pixels = InnerPixels(key, width);
    int left = width;
    int right = -1;
    for (std::size_t i = 0; width > 0 && i < pixels.size(); ++i) {
        if (!Ink(pixels[i])) continue;
        left = std::min(left, static_cast<int>(i % width));
        right = std::max(right, static_cast<int>(i % width));
    }
    return right < 0 ? -1 : std::min(left, width - 1 - right);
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

// Off 96 DPI the keys' captions and a dialog's texts are drawn smoothed; the
// System font at 96 DPI is the design's.
TEST_F(Dpi, TextIsSmoothedOffTheDesignsDpi) {
    if (ScreenDpi() == 96) GTEST_SKIP() << "the design's own font at 96 DPI";
    ASSERT_TRUE(pellix.Start());
    pellix.WaitForPainted();
    for (int id : {55, IDC_PAD_CLEAR_ENTRY, 126})
        EXPECT_TRUE(CaptionSmoothed(GetDlgItem(pellix.Panel(id), id))) << "key " << id;
    pellix.PostChar('L');
    HWND loan = WaitForDialog(pellix.program.Id());
    ASSERT_NE(loan, nullptr);
    Sync(loan);
    EXPECT_TRUE(CaptionSmoothed(GetDlgItem(loan, IDOK))) << "the Loan dialog's Calculate";
    PressButton(loan, IDCANCEL);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}

// "+/-" is the widest caption of the short keys; it keeps at least the room
// to its button's edges that the tightest of the others has.
TEST_F(Dpi, TheChangeOfSignKeyHasTheMarginOfTheOtherKeys) {
    ASSERT_TRUE(pellix.Start());
    pellix.WaitForPainted();
    HWND pad = pellix.Panel(126);
    ASSERT_NE(pad, nullptr);
    Screenshot(Named("number-pad"));
    int tightest = 1000;
    for (int id : {IDC_PAD_CLEAR_ENTRY, IDC_PAD_BACKSPACE, 37})
        tightest = std::min(tightest, CaptionMargin(GetDlgItem(pad, id)));
    ASSERT_GT(tightest, 0);
    const int sign = CaptionMargin(GetDlgItem(pad, 126));
    EXPECT_GE(sign, tightest - 1) << "of " << SizeOf(GetDlgItem(pad, 126)).cx << " pixels";
    EXPECT_GT(sign, 0);
}

// The Loan dialog, its client area and its Calculate button, against the
// template's 232 x 128 and 48 x 14 units in 8-point MS Sans Serif at 96 DPI.
TEST_F(Dpi, TheFinancialDialogGrowsByTheDpi) {
    ASSERT_TRUE(pellix.Start());
    pellix.PostChar('L');
    HWND loan = WaitForDialog(pellix.program.Id());
    ASSERT_NE(loan, nullptr);
    Sync(loan);
    ExpectDialogAt(loan, {"Loan dialog", {406, 208}, IDOK, {84, 23}}, ScreenDpi());
    PressButton(loan, IDCANCEL);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}

// Every size of icon the two programs draw at 100 to 200 % scaling is an
// image of its own in their icons, none resampled from another size.
TEST(DpiIcons, BothProgramsIconsHoldAnImageForEveryScale) {
    const struct {
        const char* program;
        const char* icon;
    } icons[] = {{"pellix.exe", "APP_ICON"}, {"install.exe", "PELLIX"}};
    for (const auto& icon : icons) {
        HMODULE module = LoadLibraryExA(ProgramPath(icon.program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << icon.program;
        HRSRC found = FindResourceA(module, icon.icon, reinterpret_cast<LPCSTR>(RT_GROUP_ICON));
        const auto* directory = found ? static_cast<const BYTE*>(LockResource(LoadResource(module, found))) : nullptr;
        ASSERT_NE(directory, nullptr) << icon.program;
        // The directory's count follows two words; each entry of 14 bytes
        // starts with its width (0 for 256).
        const int count = directory[4] | directory[5] << 8;
        std::set<int> widths;
        for (int i = 0; i < count; ++i) widths.insert(directory[6 + 14 * i] ? directory[6 + 14 * i] : 256);
        for (int size : {16, 20, 24, 28, 32, 40, 48, 56, 64}) {
            EXPECT_TRUE(widths.count(size)) << icon.program << " has no " << size << "-pixel image";
        }
        FreeLibrary(module);
    }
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

// The About box (with the program's icon at the scale's size) and the tape
// configuration: the About box against its template's 140 x 66 units and
// its 50 x 14 OK button at 96 DPI.
TEST_F(Dpi, TheAboutBoxAndTheTapeConfigurationGrowByTheDpi) {
    ASSERT_TRUE(pellix.Start());
    PostCommand(pellix.main, IDM_ABOUT);
    HWND about = WaitForDialog(pellix.program.Id());
    ASSERT_NE(about, nullptr);
    Sync(about);
    Screenshot(Named("about-box"));
    ExpectDialogAt(about, {"About box", {245, 107}, IDOK, {88, 23}}, ScreenDpi());
    PressButton(about, IDOK);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));

    PostCommand(pellix.main, IDM_TAPE_CONFIG);
    HWND configuration = WaitForDialog(pellix.program.Id());
    ASSERT_NE(configuration, nullptr);
    Sync(configuration);
    Screenshot(Named("tape-configuration"));
    PressButton(configuration, IDCANCEL);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}

// The installer's window and its install dialog against their templates'
// sizes in 8-point MS Sans Serif at 96 DPI (216 x 176 and 162 x 179 units,
// buttons of 56 x 14 and 45 x 14), with their texts smoothed off 96 DPI.
TEST(DpiInstaller, TheInstallersDialogsGrowByTheDpi) {
    installer_test::Installer installer;
    ASSERT_TRUE(installer.Start());
    const int dpi = ScreenDpi();
    Sync(installer.Main());
    Screenshot(Named("installer"));
    ExpectDialogAt(installer.Main(), {"installer window", {378, 286}, IDC_MAIN_INSTALL, {98, 23}}, dpi);
    if (dpi != 96) {
        EXPECT_TRUE(CaptionSmoothed(GetDlgItem(installer.Main(), IDC_MAIN_INSTALL)));
    }
    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    Sync(dialog);
    Screenshot(Named("install-dialog"));
    ExpectDialogAt(dialog, {"install dialog", {284, 291}, IDOK, {79, 23}}, dpi);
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
