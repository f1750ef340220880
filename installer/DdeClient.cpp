/*
 * Runs the client side of one DDE conversation over window messages. Connect broadcasts the
 * request, Execute sends commands, and Terminate or the window's destruction ends the
 * conversation. Execute and EndConversation set `state` to the answer they expect and pump
 * messages in AwaitAnswer; HandleMessage, reached through that pump, sets `state` back to 0 when
 * the answer comes, which ends the wait. A null `server` ends it too and leaves Execute and
 * Terminate nothing to do.
 */
#include "installer/DdeClient.h"

#include <dde.h>

#include <cstring>

#include "framework/AppContext.h"
#include "framework/Notice.h"

namespace {
constexpr const char* ClientClass = "Vantor's DDE Client";
constexpr DWORD AnswerTimeout = 30000;
}  // namespace

// Ended here, while the virtual HandleMessage is still this class's own; once the base destructor
// runs, the server's answer could no longer reach it.
DdeClient::~DdeClient() { Terminate(1); }

const char* DdeClient::ClassName() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &Window::MSW_Win_Dispatch;
        windowClass.hInstance = AppContext::instance;
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = ClientClass;
        if (!RegisterClassA(&windowClass)) {
            CurrentNotice().Show(0, "Could not register DDE Client window.", nullptr, NoticeStyle::IconWarning);
            return nullptr;
        }
    }
    return ClientClass;
}

int DdeClient::Connect(HWND owner, const char* application, const char* topic) {
    if (!Window::Create("", WS_CHILD, 0, 0, 0, 0, owner, nullptr)) return 0;
    state = WM_DDE_INITIATE;
    const ATOM applicationAtom = GlobalAddAtomA(application);
    const ATOM topicAtom = GlobalAddAtomA(topic);
    // Servers answer with WM_DDE_ACK while this call runs. A window that
    // hangs is passed over instead of stopping the installer.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(handle),
                        MAKELPARAM(applicationAtom, topicAtom), SMTO_ABORTIFHUNG, AnswerTimeout, &ignored);
    // Drops only the references added above. An answering server adds its own, which HandleMessage
    // deletes.
    GlobalDeleteAtom(applicationAtom);
    GlobalDeleteAtom(topicAtom);
    state = 0;
    if (server) return 1;
    Destroy();
    return 0;
}

unsigned DdeClient::Execute(const char* command) {
    ackStatus = 0;
    if (!server) return 0;
    const std::size_t size = std::strlen(command) + 1;
    HGLOBAL block = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, size);
    if (!block) return 0;
    void* text = GlobalLock(block);
    if (!text) {
        GlobalFree(block);
        return 0;
    }
    std::memcpy(text, command, size);
    GlobalUnlock(block);

    state = WM_DDE_EXECUTE;
    const LPARAM lParam = PackDDElParam(WM_DDE_EXECUTE, 0, reinterpret_cast<UINT_PTR>(block));
    const DWORD start = GetTickCount();
    if (PostMessageA(server, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(handle), lParam)) {
        // A server that ends the conversation during this wait clears `server` but not `state`, so
        // the block is then freed below.
        AwaitAnswer(start);
    } else {
        FreeDDElParam(WM_DDE_EXECUTE, lParam);
    }
    // Without an acknowledgement the block is still the client's.
    if (state == WM_DDE_EXECUTE) {
        state = 0;
        GlobalFree(block);
    }
    return ackStatus;
}

int DdeClient::Terminate(int wait) {
    if (!server) return 1;
    EndConversation(wait != 0);
    Destroy();
    return 1;
}

void DdeClient::EndConversation(bool wait) {
    if (!server) return;
    const DWORD start = GetTickCount();
    PostMessageA(server, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(handle), 0);
    if (wait) {
        state = WM_DDE_TERMINATE;
        AwaitAnswer(start);
        state = 0;
    }
    // Cleared before Terminate destroys the window, so the WM_DESTROY that follows finds no
    // conversation to end a second time.
    server = nullptr;
}

void DdeClient::AwaitAnswer(DWORD start) {
    while (state != 0 && server) {
        // Unsigned subtraction stays right when the tick count wraps past 32 bits: from a start of
        // 0xFFFFFF00 to a count of 0x100 it gives 0x200, which is 512 ms.
        const DWORD waited = GetTickCount() - start;
        if (waited >= AnswerTimeout) return;
        MSG message;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, AnswerTimeout - waited, QS_ALLINPUT);
            continue;
        }
        if (message.message == WM_QUIT) {
            // The program is ending: leave the quit for the main loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

LRESULT DdeClient::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DDE_ACK:
        if (state == WM_DDE_INITIATE) {
            // The answer to WM_DDE_INITIATE carries its two atoms unpacked.
            server = reinterpret_cast<HWND>(wParam);
            GlobalDeleteAtom(LOWORD(lParam));
            GlobalDeleteAtom(HIWORD(lParam));
        } else if (state == WM_DDE_EXECUTE) {
            UINT_PTR status = 0;
            UINT_PTR block = 0;
            // Unpacked before FreeDDElParam releases the packed pair. The second value is the
            // command block that Execute sent, handed back by the server; it is freed here, and
            // `state` at 0 keeps Execute from freeing it again.
            UnpackDDElParam(WM_DDE_ACK, lParam, &status, &block);
            FreeDDElParam(WM_DDE_ACK, lParam);
            ackStatus = LOWORD(status);
            GlobalFree(reinterpret_cast<HGLOBAL>(block));
            state = 0;
        }
        return 0;
    case WM_DDE_TERMINATE:
        // Each side posts WM_DDE_TERMINATE. While the client waits for it, this is the reply;
        // otherwise the server is leaving first and gets its answer without a wait.
        if (state == WM_DDE_TERMINATE) {
            state = 0;
        } else {
            // The server ends the conversation itself.
            Terminate(0);
        }
        return 0;
    case WM_DESTROY:
    case WM_CLOSE: {
        // The window is going already; only the conversation is ended here.
        HWND window = handle;
        // The wait dispatches messages, so DefWindowProcA gets the copy taken before it and not
        // `handle`, which may have changed by then.
        EndConversation(true);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    default:
        return DefWindowProcA(handle, message, wParam, lParam);
    }
}
