#pragma once
// A stand-in for Program Manager's DDE window, for what the desktop shell
// never does: answer an initiate from two windows, acknowledge a command
// negatively, or not at all. Its windows live on a thread of their own with a
// message loop, so they answer while the test waits for the installer.
//
// The shell's server answers every WM_DDE_INITIATE broadcast too. A
// broadcast reaches the top-level windows in their z-order, and a client
// keeps the last answer it gets, so the fake's windows are moved below all
// others (AnswerLast) before the installer asks: the shell answers first and
// is replaced by the fake.
#include "framework/Win32.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace installer_test {

class FakeProgramManager {
public:
    // How every server window acknowledges a WM_DDE_EXECUTE.
    enum class Ack { Positive, Negative, None };

    // Opens `servers` windows that all answer an initiate for
    // "PROGMAN"/"PROGMAN" and acknowledge commands as `ack` says.
    FakeProgramManager(int servers, Ack ack);
    FakeProgramManager(const FakeProgramManager&) = delete;
    FakeProgramManager& operator=(const FakeProgramManager&) = delete;
    // Closes the windows and ends the thread.
    ~FakeProgramManager();

    // Puts the windows at the bottom of the z-order, server 0 above server 1
    // and so on; true when they are then the last top-level windows in that
    // order (so the last server's answer is the last any client receives).
    bool AnswerLast() const;

    // What server `index` was asked: the initiates it answered, the commands
    // it was given (in order) and whether the client ended the conversation.
    int Initiates(int index) const;
    std::vector<std::string> Commands(int index) const;
    bool Terminated(int index) const;

private:
    struct Server {
        HWND window = nullptr;
        int initiates = 0;
        std::vector<std::string> commands;
        bool terminated = false;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(Server& server, UINT message, WPARAM wParam, LPARAM lParam);
    void Run();

    Ack ack_;
    mutable std::mutex lock_;
    std::vector<Server> servers_;
    DWORD threadId_ = 0;
    std::thread thread_;
};

}  // namespace installer_test
