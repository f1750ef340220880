/*
 * Runs DDE server windows on a worker thread and records what clients send them. The constructor
 * returns only once the windows have been created; from then on the thread pumps messages,
 * Procedure finds the server a window belongs to, and Handle updates its record and replies. Tests
 * read those records from another thread, so both sides take lock_. The window handles are written
 * before the constructor returns and not changed later, so they are read without it.
 */
#include "tests/gui/FakeProgramManager.h"

#include <dde.h>

#include <future>

namespace installer_test {

namespace {

constexpr char ClassName[] = "PellixFakeProgman";

// Atom names keep the case of their first registration ("Progman" when the
// shell made it), and DDE names are compared without case.
bool IsProgman(ATOM atom) {
    // Starts empty so that an atom without a name, such as 0, matches nothing.
    char name[64] = "";
    GlobalGetAtomNameA(atom, name, sizeof name);
    return lstrcmpiA(name, "PROGMAN") == 0;
}

struct ZOrder {
    std::vector<HWND> windows;
};

// EnumWindows goes from the top of the z-order down, so the last element is the bottom window.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM data) {
    reinterpret_cast<ZOrder*>(data)->windows.push_back(window);
    return TRUE;
}

}  // namespace

FakeProgramManager::FakeProgramManager(int servers, Ack ack) : ack_(ack), servers_(servers) {
    std::promise<void> opened;
    std::future<void> ready = opened.get_future();
    thread_ = std::thread([this, &opened] {
        threadId_ = GetCurrentThreadId();
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = ClassName;
        // The class outlives one fake; for a later one in the same process this call fails
        // harmlessly and the existing class is used.
        RegisterClassA(&windowClass);
        for (Server& server : servers_) {
            // Created on this thread because a window's messages go to the thread that made it. It
            // is an unowned top-level window, since broadcasts do not reach message-only windows.
            server.window = CreateWindowA(ClassName, "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                          windowClass.hInstance, nullptr);
            SetWindowLongPtrA(server.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        }
        opened.set_value();
        Run();
    });
    ready.wait();
}

FakeProgramManager::~FakeProgramManager() {
    // WM_QUIT makes GetMessageA return 0, which ends the loop in Run; the join keeps the members
    // alive until the windows are gone.
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}

void FakeProgramManager::Run() {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    // Only the thread that created a window may destroy it, so this happens here and not in the
    // destructor.
    for (Server& server : servers_) DestroyWindow(server.window);
}

bool FakeProgramManager::AnswerLast() const {
    // Each window goes beneath the one moved before it, which leaves the servers in index order.
    for (const Server& server : servers_)
        SetWindowPos(server.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ZOrder order;
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&order));
    // Keeps the unsigned subtraction below from wrapping. With 10 windows and 2 servers, first is
    // 8, and positions 8 and 9 must hold servers 0 and 1.
    if (order.windows.size() < servers_.size()) return false;
    const std::size_t first = order.windows.size() - servers_.size();
    for (std::size_t i = 0; i < servers_.size(); ++i)
        if (order.windows[first + i] != servers_[i].window) return false;
    return true;
}

int FakeProgramManager::Initiates(int index) const {
    std::lock_guard<std::mutex> guard(lock_);
    return servers_.at(index).initiates;
}

std::vector<std::string> FakeProgramManager::Commands(int index) const {
    std::lock_guard<std::mutex> guard(lock_);
    return servers_.at(index).commands;
}

bool FakeProgramManager::Terminated(int index) const {
    std::lock_guard<std::mutex> guard(lock_);
    return servers_.at(index).terminated;
}

LRESULT CALLBACK FakeProgramManager::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* fake = reinterpret_cast<FakeProgramManager*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Messages sent during CreateWindowA arrive before the user data is set and get default
    // handling.
    if (fake) {
        for (Server& server : fake->servers_)
            if (server.window == window) return fake->Handle(server, message, wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT FakeProgramManager::Handle(Server& server, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto client = reinterpret_cast<HWND>(wParam);
    switch (message) {
    case WM_DDE_INITIATE: {
        if (!IsProgman(LOWORD(lParam)) || !IsProgman(HIWORD(lParam))) return 0;
        {
            // The lock is released before the send below, which blocks until the client has
            // handled the answer.
            std::lock_guard<std::mutex> guard(lock_);
            ++server.initiates;
        }
        // The answer to an initiate carries two new atoms, not a packed lParam.
        SendMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(server.window),
                     MAKELPARAM(GlobalAddAtomA("PROGMAN"), GlobalAddAtomA("PROGMAN")));
        return 0;
    }
    case WM_DDE_EXECUTE: {
        UINT_PTR unused = 0, block = 0;
        UnpackDDElParam(WM_DDE_EXECUTE, lParam, &unused, &block);
        std::string command;
        // If the block cannot be locked, an empty command is recorded, so the count still matches
        // the executes received.
        if (const char* text = static_cast<const char*>(GlobalLock(reinterpret_cast<HGLOBAL>(block)))) {
            command = text;
            GlobalUnlock(reinterpret_cast<HGLOBAL>(block));
        }
        {
            std::lock_guard<std::mutex> guard(lock_);
            server.commands.push_back(command);
        }
        if (ack_ != Ack::None) {
            // 0x8000 is the fAck bit of the DDE status word; a negative answer leaves it clear.
            const UINT_PTR status = ack_ == Ack::Positive ? 0x8000 : 0;
            PostMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(server.window),
                         PackDDElParam(WM_DDE_ACK, status, block));
        }
        return 0;
    }
    case WM_DDE_TERMINATE: {
        {
            std::lock_guard<std::mutex> guard(lock_);
            server.terminated = true;
        }
        // DDE ends a conversation with a terminate from both sides, so the client gets one back.
        PostMessageA(client, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(server.window), 0);
        return 0;
    }
    default:
        return DefWindowProcA(server.window, message, wParam, lParam);
    }
}

}  // namespace installer_test
