#pragma once
// A client of one DDE conversation, on an invisible child window of class
// "Vantor's DDE Client": it finds a server (WM_DDE_INITIATE), sends it
// commands (WM_DDE_EXECUTE) and ends the conversation (WM_DDE_TERMINATE).
// Answers are awaited for at most 30 seconds in a local message loop, so the
// installer's windows keep painting meanwhile; `state` tells the handler
// which answer is expected. Lparams are packed the Win32 way.
#include "framework/Window.h"

class DdeClient final : public Window {
public:
    DdeClient() = default;
    // Ends the conversation, waiting for the server's answer.
    ~DdeClient();

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Registers the class on the first call of the run; null when that failed
    // (said once, with "Could not register DDE Client window.").
    const char* ClassName() override;

    // Creates the client window under `owner` and asks every top-level window
    // for `application`/`topic`; 1 when a server answered (the last one to
    // answer is kept), else 0 with the window destroyed again.
    int Connect(HWND owner, const char* application, const char* topic);
    // Sends one command; returns the status word of its acknowledgement
    // (0x8000 set when the command worked), or 0 when none came in time,
    // there is no server, or the command could not be sent.
    unsigned Execute(const char* command);
    // Ends the conversation (with `wait`, until the server answers or 30
    // seconds pass) and destroys the client window. Returns 1; does nothing
    // without a server.
    int Terminate(int wait);

private:
    // Posts WM_DDE_TERMINATE and forgets the server, leaving the window.
    void EndConversation(bool wait);
    // Runs the installer's messages until the expected answer came (state is
    // 0), the server is gone, or 30 seconds have passed since `start`.
    void AwaitAnswer(DWORD start);

public:
    // What the client waits for: 0 nothing, or WM_DDE_INITIATE,
    // WM_DDE_EXECUTE or WM_DDE_TERMINATE.
    UINT state = 0;
    // Status word of the last command's acknowledgement; 0 when none came.
    unsigned ackStatus = 0;
    // The server's window; 0 without a conversation.
    HWND server = nullptr;
};
