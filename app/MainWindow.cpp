#include "app/MainWindow.h"

#include "app/ComponentStack.h"
#include "app/MainMenuChecks.h"
#include "app/MainOptions.h"
#include "app/MainTapeHost.h"
#include "app/ScreenFit.h"
#include "base/AppGlobals.h"
#include "base/SyntaxGlobals.h"
#include "engine/CalcState.h"
#include "entry/EditField.h"
#include "framework/AppContext.h"
#include "framework/HighContrast.h"
#include "framework/Notice.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScaledSystemFont.h"
#include "framework/ScreenDpi.h"
#include "framework/ShowHelp.h"
#include "framework/WideText.h"
#include "numbers/NumberGlobals.h"
#include "resources/ids.h"

HWND MainWindowHandle = nullptr;
HMENU MainMenu = nullptr;

namespace {
constexpr DWORD MainStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
// The parts' windows are 108 units wide at x = 4, so the client area is 116.
constexpr int ClientWidthUnits = 116;

// The tape reaches the main window through the program-wide handles, so one
// host serves the whole run.
MainTapeHost tapeHost;

// Client height used by everything but the tape, from the last layout.
int fixedHeight = 0;
// Set while Layout runs: the WM_SIZE that its own MoveWindow causes is ignored.
bool layoutGuard = false;

// The work area of the monitor that shows `window`.
RECT WorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return monitor.rcWork;
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// Height of the window's caption, menu bar and frame together.
int FrameHeight() {
    RECT frame{0, 0, 0, 0};
    ScreenDpi::AdjustFrame(frame, MainStyle, true);
    return frame.bottom - frame.top;
}
}  // namespace

MainWindow::MainWindow()
    : entryLine(*this),
      finBar(*this),
      funcBar(*this),
      tape(tapeHost),
      memBar(*this),
      numPad(*this),
      statBar(*this),
      trigBar(*this),
      undo(tape, entryLine.Field(), trigBar.State(), *this) {}

MainWindow::~MainWindow() {
    if (ActiveUndoRecorder == &undo) ActiveUndoRecorder = nullptr;
    engine.reset();
    Destroy();
}

const char* MainWindow::ClassName() {
    static bool registered = false;
    if (!AppContext::previousInstance && !registered) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &Window::MSW_Win_Dispatch;
        windowClass.hInstance = AppContext::instance;
        windowClass.hIcon = LoadIconA(AppContext::instance, "APP_ICON");
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszMenuName = "PX_MENU";
        windowClass.lpszClassName = AppContext::AppName.CStr();
        if (!RegisterClassA(&windowClass)) {
            CurrentNotice().Show(0, "Could not register main Pellix window", nullptr, NoticeStyle::IconWarning);
            return nullptr;
        }
        registered = true;
    }
    return AppContext::AppName.CStr();
}

// A stored position from another screen layout can put the whole window
// where no monitor shows it; such a window starts at the default place. One
// that is only partly off screen stays where it was saved.
static void KeepOnSomeMonitor(MainOptions& options) {
    const RECT frame{options.left, options.top, options.left + 100, options.top + 100};
    if (MonitorFromRect(&frame, MONITOR_DEFAULTTONULL)) return;
    const MainOptions defaults;
    options.left = defaults.left;
    options.top = defaults.top;
}

HWND MainWindow::Create() {
    MainOptions options = ReadMainOptions();
    KeepOnSomeMonitor(options);
    if (!Window::Create(AppContext::AppTitle.CStr(), MainStyle, options.left, options.top, 100, 100, nullptr,
                        nullptr))
        return nullptr;
    MainWindowHandle = handle;
    MainWindowRef = reinterpret_cast<WindowRef>(handle);
    MainMenu = GetMenu(handle);
    // The window may have opened on a monitor of another scale than the
    // system's; its parts are made for that one.
    ScreenDpi::Apply(ScreenDpi::OfWindow(handle));
    ScaledSystemFont::Make();
    static MainMenuChecks menuChecks(MainMenu);
    SetCurrentMenuChecks(&menuChecks);

    ActiveUndoRecorder = &undo;

    systemMenu = GetSystemMenu(handle, FALSE);
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, IDM_ALWAYS_ON_TOP, "Always On &Top");

    SetAlwaysOnTop(options.onTop);
    showTips = options.tips;
    if (showTips) CheckMenuItem(MainMenu, IDM_TIPS, MF_BYCOMMAND | MF_CHECKED);
    ReadInternational(false);
    HighContrast::Refresh();
    SetSyntax(options.syntax);
    SetUnits(options.units);
    SetDecimals(options.decimals);
    SetRedNegatives(options.redNegatives);

    tape.ReadTapeSettings();
    statBar.ReadSettings();
    memBar.ReadSettings();
    entryLine.ReadAutoDec();
    finBar.ReadSettings();
    funcBar.ReadSettings();
    trigBar.ReadSettings();
    numPad.ReadSettings();
    return handle;
}

void MainWindow::OpenFile(const char* name) {
    if (engine->ImportFile(name) && AdoptSyntax(tape.LoadedSyntax())) engine->Continue();
}

// An empty tape has nothing that another syntax would read differently.
bool MainWindow::AdoptSyntax(std::uint16_t syntaxId) {
    if (syntaxId == 0 || syntaxId == SyntaxId || tape.Count() == 0) return false;
    SetSyntax(syntaxId);
    return true;
}

namespace {
// A grouping character the code page lacks (U+202F on a Western system) is
// held in number text by this stand-in, a no-break space there.
constexpr char GroupingStandIn = '\xA0';
}  // namespace

char MainWindow::ReadGroupingCharacter() {
    wchar_t wide[8] = L"";
    GetProfileStringW(L"Intl", L"sThousand", L",", wide, 8);
    char byte = 0;
    BOOL lossy = FALSE;
    const bool single = wide[0] && !wide[1];
    if (!wide[0] ||
        (single && WideCharToMultiByte(CP_ACP, 0, wide, 1, &byte, 1, nullptr, &lossy) == 1 && !lossy)) {
        WideText::SetGroupingStandIn(0, 0);
        return byte;
    }
    WideText::SetGroupingStandIn(GroupingStandIn, wide[0]);
    return GroupingStandIn;
}

void MainWindow::ReadInternational(bool refresh) {
    char text[80] = "";
    ThousandsChar = ReadGroupingCharacter();
    GetProfileStringA("Intl", "sDecimal", ".", text, sizeof text);
    DecimalChar = text[0];
    RebuildNumberChars();
    if (!refresh) return;
    tape.RepaintAfterFormatChange();
    NumberField& entry = entryLine.Field();
    entry.SetValue(entry.GetValue(), 1);
    numPad.SetDecimalButtonText();
}

void MainWindow::Layout(int showCommand, int newClientHeight) {
    if (layoutGuard) return;
    layoutGuard = true;
    if (newClientHeight != 0) tape.FitToHeight(newClientHeight - fixedHeight + 1);

    Component* const order[] = {&tape,    &memBar,  &statBar, &entryLine,
                                &funcBar, &trigBar, &finBar,  &numPad};
    const RECT work = WorkArea(handle);
    const int clientHeight = StackOnScreen(order, sizeof order / sizeof order[0], work);
    RECT client{0, 0, ScaleDialogUnits(ClientWidthUnits, 4), clientHeight};
    fixedHeight = client.bottom - tape.LayoutHeight();
    ScreenDpi::AdjustFrame(client, MainStyle, true);
    const int windowHeight = client.bottom - client.top;
    minTrackHeight = windowHeight - tape.LayoutHeight();

    RECT now{};
    GetWindowRect(handle, &now);
    const int top = TopThatFits(now.top, windowHeight, work.top, work.bottom);
    MoveWindow(handle, now.left, top, client.right - client.left, windowHeight, TRUE);
    InvalidateRect(handle, nullptr, TRUE);
    Show(showCommand);
    layoutGuard = false;
    // Shown maximised (a start from a shortcut set so), the window took a
    // new size while the guard kept its WM_SIZE out: that size is laid out,
    // once, as a resize is.
    RECT shown{};
    GetClientRect(handle, &shown);
    if (showCommand != SW_SHOWNA && IsZoomed(handle) && shown.bottom != clientHeight) Layout(SW_SHOWNA, shown.bottom);
}

int MainWindow::StackOnScreen(Component* const* order, std::size_t count, const RECT& work) {
    const int clientHeight = StackComponents(order, count, &trigBar);
    const int tapeHeight = tape.LayoutHeight();
    const int room = TapeHeightThatFits(clientHeight + FrameHeight(), tapeHeight, work.bottom - work.top);
    if (room >= tapeHeight) return clientHeight;
    tape.FitToHeight(room);
    return StackComponents(order, count, &trigBar);
}

void MainWindow::DpiChanged(int dpi, const RECT& suggested) {
    const int topLine = tape.TopShownLine();
    ScreenDpi::Apply(dpi);
    // The old font lives until every part has been given the new one.
    const ScaledSystemFont::Owner previousFont = ScaledSystemFont::Make();
    tape.Rescale();
    entryLine.Rescale();
    Panel* const panels[] = {&memBar, &statBar, &funcBar, &trigBar, &finBar, &numPad};
    for (Panel* panel : panels) panel->Rescale();
    layoutGuard = true;
    SetWindowPos(handle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    layoutGuard = false;
    Layout(SW_SHOWNA, 0);
    tape.ShowFromLine(topLine);
}

int MainWindow::MostTapeLines() const {
    const RECT work = WorkArea(handle);
    RECT frame{};
    GetWindowRect(handle, &frame);
    const int withoutTape = frame.bottom - frame.top - tape.LayoutHeight();
    return tape.LinesThatFit(work.bottom - work.top - withoutTape);
}

RECT MainWindow::WindowFrame() const {
    if (IsIconic(handle)) {
        // A minimized window sits far off the screen; saving that position
        // would open the next run where nobody can see it.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(handle, &placement);
        return placement.rcNormalPosition;
    }
    RECT frame{};
    GetWindowRect(handle, &frame);
    return frame;
}

void MainWindow::CloseComponents() {
    entryLine.Destroy();
    finBar.Destroy();
    funcBar.Destroy();
    tape.Destroy();
    memBar.Destroy();
    numPad.Destroy();
    statBar.Destroy();
    trigBar.Destroy();
    Window::Destroy();
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        ShowHelp(handle, 0, HELP_QUIT);
        PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        // A maximised window is laid out as a restored one: the tape takes
        // the lines that fit and the window snaps to its parts, so no part
        // is pushed out of view and no empty band is left below them.
        if (wParam != SIZE_RESTORED && wParam != SIZE_MAXIMIZED) break;
        Layout(SW_SHOWNA, HIWORD(lParam));
        return 0;
    case WM_ACTIVATE:
        UpdatePasteItems();
        break;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        inMenuLoop = message == WM_ENTERMENULOOP;
        break;
    case WM_SETFOCUS:
        if (!ActiveEditField || !ActiveEditField->handle) break;
        SetFocus(ActiveEditField->handle);
        return 0;
    case WM_CLOSE:
        // A window destroyed inside its menu loop can take the quit message
        // with it (Wine's loop removes it), and the program would run on
        // without a window, and a question asked there is never shown; the
        // menu is closed first, the window after it.
        if (inMenuLoop) {
            EndMenu();
            PostMessageA(handle, WM_CLOSE, 0, 0);
            return 0;
        }
        if (tape.ConfirmDiscard()) CloseComponents();
        return 0;
    case WM_SHOWWINDOW:
        if (wParam && showTips) PostMessageA(handle, WM_COMMAND, IDM_TIP_OF_THE_DAY, 0);
        return 0;
    case WM_WININICHANGE:
        WinIniChanged(lParam);
        break;
    case WM_DPICHANGED:
        DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO:
        TrackingLimits(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        // The syntax mark sits in the entry line's white field, in grey.
        if (reinterpret_cast<HWND>(lParam) != entryLine.MarkHandle()) break;
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_GRAYTEXT));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_MEASUREITEM:
        tape.MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return 1;
    case WM_DRAWITEM:
        tape.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return 1;
    case WM_DELETEITEM:
        return 1;
    case WM_CHARTOITEM:
        SetFocus(handle);
        HandleChar(LOWORD(wParam));
        return -2;
    case WM_CHAR:
        HandleChar(static_cast<std::uint16_t>(wParam & 0xFF));
        return 0;
    case WM_COMMAND: {
        const bool handled = Command(wParam, lParam);
        RequestCheckpoint();
        if (!handled) break;
        return 0;
    }
    case KeepTapeMessage:
        Checkpoint();
        return 0;
    case WM_SYSCOMMAND:
        if (wParam == IDM_ALWAYS_ON_TOP) {
            Command(IDM_ALWAYS_ON_TOP, lParam);
            return 0;
        }
        if (wParam == IDM_DEMO_SYSCOMMAND) return 0;
        break;
    case WM_PARENTNOTIFY:
        ParentNotify(wParam, lParam);
        break;
    case WM_CONTEXTMENU:
        // From the keyboard (the menu key, Shift+F10) the point is -1, -1;
        // the right button already opened the menu at its press.
        if (lParam != -1) break;
        tape.ShowLineMenuAtCaret();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(handle, message, wParam, lParam);
}

void MainWindow::HandleChar(std::uint16_t character) {
    if (character == '\t') {
        tape.SelectTopLine();
        return;
    }
    // The locale's grouping character cannot be typed into a number; it
    // beeps rather than vanish, so that "1,234" typed is not taken as 1234
    // without a word.
    const bool grouping = (character == ',' || character == '.') && character == static_cast<unsigned char>(ThousandsChar) &&
                          character != static_cast<unsigned char>(DecimalChar);
    if (grouping && engine->State().entryState == EntryState::Typing) {
        CurrentNotice().Beep();
        return;
    }
    FlashKey(character);
    if (character == static_cast<unsigned char>(DecimalChar)) character = '.';
    HandleMessage(WM_COMMAND, IDM_KEY_CODE, character);
}

void MainWindow::WinIniChanged(LPARAM section) {
    const char* name = reinterpret_cast<const char*>(section);
    if (!name || lstrcmpiA(name, "intl") == 0) ReadInternational(true);
    if (HighContrast::Refresh()) RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::TrackingLimits(MINMAXINFO& limits) const {
    const int width = ScaleDialogUnits(ClientWidthUnits, 4) + 2 * ScreenDpi::Metric(SM_CXFRAME);
    limits.ptMinTrackSize.x = width;
    limits.ptMaxTrackSize.x = width;
    limits.ptMinTrackSize.y = minTrackHeight;
}

void MainWindow::ParentNotify(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case WM_LBUTTONDOWN:
        tape.lastClickX = LOWORD(lParam);
        break;
    case WM_RBUTTONDOWN: {
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(handle, &point);
        tape.ShowLineMenu(point);
        break;
    }
    default:
        break;
    }
}
