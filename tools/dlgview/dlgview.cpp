// Shows one resource of the scripts linked into this viewer so that it can be
// looked at and photographed; it takes no input and ends by itself.
//   dlgview NAME [ID=TEXT]...  a dialog template, created modelessly; the
//                              optional pairs set control texts first
//   dlgview PANELS             the six panels stacked as in the calculator
//   dlgview MENU KEYS          a window with the "PX_MENU" bar, opened by KEYS
//   dlgview POPUP KEYS         the first popup of "TAPE_LINE_MENU", tracked
// KEYS are characters posted to the menu; '>' '<' '^' 'v' post arrow keys.
// The shown window's screen rectangle goes to dlgview.rect ("x y w h").
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const UINT kLifetimeMs = 6000;
const UINT_PTR kQuitTimer = 1;
const UINT_PTR kKeysTimer = 2;
const UINT_PTR kPopupTimer = 3;

HINSTANCE instance;
HWND shown;
std::string menuKeys;

void WriteRect(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  if (FILE* f = std::fopen("dlgview.rect", "w")) {
    std::fprintf(f, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fclose(f);
  }
}

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

void PostKeys(HWND target, const std::string& keys) {
  for (char c : keys) {
    WPARAM vk = c == '>' ? VK_RIGHT : c == '<' ? VK_LEFT : c == '^' ? VK_UP : c == 'v' ? VK_DOWN : 0;
    if (vk)
      PostMessageA(target, WM_KEYDOWN, vk, 0);
    else
      PostMessageA(target, WM_CHAR, static_cast<unsigned char>(c), 0);
  }
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_TIMER:
    if (wParam == kQuitTimer) {
      // An open menu runs its own loop, which is closed first; a second tick
      // that still finds the viewer running ends it outright.
      static bool quitting = false;
      if (quitting) ExitProcess(0);
      quitting = true;
      EndMenu();
      PostQuitMessage(0);
    } else if (wParam == kKeysTimer) {
      KillTimer(window, kKeysTimer);
      PostMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
      PostKeys(window, menuKeys);
    } else if (wParam == kPopupTimer) {
      KillTimer(window, kPopupTimer);
      HMENU menu = LoadMenuA(instance, "TAPE_LINE_MENU");
      RECT r;
      GetWindowRect(window, &r);
      PostKeys(window, menuKeys);
      TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON, r.left + 20, r.top + 40, 0, window, nullptr);
      DestroyMenu(menu);
    }
    return 0;
  case WM_DESTROY:
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeHost(const char* title, int clientWidth, int clientHeight, HMENU menu) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "DlgViewHost";
  RegisterClassA(&wc);
  const DWORD style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
  RECT r = {0, 0, clientWidth, clientHeight};
  AdjustWindowRect(&r, style, menu != nullptr);
  return CreateWindowA("DlgViewHost", title, style, 20, 20, r.right - r.left, r.bottom - r.top,
                       nullptr, menu, instance, nullptr);
}

int DialogUnitsX(int v) { return v * LOWORD(GetDialogBaseUnits()) / 4; }
int DialogUnitsY(int v) { return v * HIWORD(GetDialogBaseUnits()) / 8; }

// The stacking the main window uses: 4 units above the first part, 3 between
// parts (one less above the trigonometry panel), 4 below the last; the entry
// line stands between the statistics and functions panels.
HWND ShowPanels() {
  struct Part { const char* name; int height; };
  const Part parts[] = {{"MEMBAR", 12}, {"STATBAR", 12}, {nullptr, 12}, {"FUNCBAR", 12},
                        {"TRIGBAR", 23}, {"FINBAR", 12}, {"NUMPAD", 54}};
  HWND host = MakeHost("Panels", DialogUnitsX(116), DialogUnitsY(100), nullptr);
  int y = DialogUnitsY(4);
  for (const Part& p : parts) {
    const bool trig = p.name && !std::strcmp(p.name, "TRIGBAR");
    if (&p != &parts[0]) y += DialogUnitsY(trig ? 2 : 3);
    HWND child;
    if (p.name) {
      child = CreateDialogA(instance, p.name, host, QuietDialog);
      if (!child) std::fprintf(stderr, "cannot create %s\n", p.name);
    } else {
      child = CreateWindowA("Static", "", WS_CHILD | SS_BLACKFRAME, 0, 0, 0, 0, host, nullptr,
                            instance, nullptr);
      CreateWindowA("Edit", "1,234.56", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_RIGHT,
                    DialogUnitsX(6), y + DialogUnitsY(2), DialogUnitsX(104), DialogUnitsY(8), host,
                    nullptr, instance, nullptr);
    }
    if (child) {
      MoveWindow(child, DialogUnitsX(4), y, DialogUnitsX(108), DialogUnitsY(p.height), FALSE);
      ShowWindow(child, SW_SHOW);
    }
    y += DialogUnitsY(p.height);
  }
  y += DialogUnitsY(4);
  RECT r = {0, 0, DialogUnitsX(116), y};
  AdjustWindowRect(&r, GetWindowLongA(host, GWL_STYLE), FALSE);
  SetWindowPos(host, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
  return host;
}

HWND ShowDialog(const char* name, int argc, char** argv) {
  HWND dialog = CreateDialogA(instance, name, nullptr, QuietDialog);
  if (!dialog) {
    std::fprintf(stderr, "cannot create dialog %s (error %lu)\n", name, GetLastError());
    return nullptr;
  }
  for (int i = 0; i < argc; ++i) {
    const char* eq = std::strchr(argv[i], '=');
    if (eq) SetDlgItemTextA(dialog, std::atoi(argv[i]), eq + 1);
  }
  ShowWindow(dialog, SW_SHOW);
  return dialog;
}

}  // namespace

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR, int) {
  instance = inst;
  if (__argc < 2) return 2;
  const std::string what = __argv[1];
  if (__argc > 2) menuKeys = __argv[2];
  HWND timerWindow = nullptr;
  if (what == "PANELS") {
    shown = timerWindow = ShowPanels();
    ShowWindow(shown, SW_SHOW);
  } else if (what == "MENU" || what == "POPUP") {
    HMENU bar = what == "MENU" ? LoadMenuA(instance, "PX_MENU") : nullptr;
    shown = timerWindow = MakeHost("Menu", DialogUnitsX(116), DialogUnitsY(120), bar);
    ShowWindow(shown, SW_SHOW);
    SetForegroundWindow(shown);
    SetTimer(shown, what == "MENU" ? kKeysTimer : kPopupTimer, 800, nullptr);
  } else {
    shown = ShowDialog(what.c_str(), __argc - 2, __argv + 2);
    if (!shown) return 1;
    timerWindow = MakeHost("timer", 1, 1, nullptr);  // stays hidden
  }
  UpdateWindow(shown);
  WriteRect(shown);
  SetTimer(timerWindow, kQuitTimer, kLifetimeMs, nullptr);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
