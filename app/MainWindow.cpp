#include "app/MainWindow.h"

#include "framework/AppContext.h"
#include "framework/Notice.h"
#include "framework/ShowHelp.h"

namespace {
constexpr DWORD MainStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;

int Setting(const char* key, int defaultValue) {
    return static_cast<int>(GetPrivateProfileIntA(AppContext::AppName.CStr(), key, defaultValue,
                                                  AppContext::ProfileFile.CStr()));
}
}  // namespace

MainWindow::~MainWindow() { Destroy(); }

HWND MainWindow::Create() {
    return Window::Create(AppContext::AppTitle.CStr(), MainStyle, Setting("Left", 15), Setting("Top", 15), 100, 100,
                          nullptr, nullptr);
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

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        Destroy();
        return 0;
    case WM_DESTROY:
        ShowHelp(handle, 0, HELP_QUIT);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(handle, message, wParam, lParam);
    }
}
