// The service's state while service mode runs, shared by the main thread
// (which runs the server), the dispatcher thread (service entry and control
// handler) and the stop watchdog. Reports go out under one lock, so that no
// report follows the final STOPPED.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>

#include "DetachedThread.h"
#include "HostMessages.h"

namespace brivel::serverhost {

// How long the program waits for the dispatcher to register the service
// before it reports the end, and for the dispatcher to return after it.
constexpr DWORD kDispatcherWaitMs = 30000;

class ServiceRun {
public:
    // Starts the thread that asks the server to quit (tests make it fail).
    using ThreadStarter = bool (*)(std::function<void()> task);

    explicit ServiceRun(ThreadStarter startThread = brivel::StartDetachedThread);
    ~ServiceRun();
    ServiceRun(const ServiceRun&) = delete;
    ServiceRun& operator=(const ServiceRun&) = delete;

    // Service entry, on the dispatcher thread.
    void Enter();
    // The dispatcher could not start (the program was not started by the
    // service manager): nobody will register.
    void DispatcherFailed();
    void ServerStarted(HANDLE server);
    // The server has ended (or never started): the service has stopped.
    void ServerEnded();

    // A control from the service manager: STOP and SHUTDOWN ask the server
    // to quit, on a thread of their own with the stop watchdog.
    void Control(DWORD control);
    // The state last reported (or to be reported once registered).
    DWORD State();

    static ServiceRun* Current() { return current_; }
    static void SetCurrent(ServiceRun* run) { current_ = run; }

private:
    static void WINAPI ControlHandler(DWORD control) { current_->Control(control); }
    void Report();  // under the lock
    void ReportStopPending();

    static ServiceRun* current_;
    ThreadStarter startThread_;
    CServiceEventLog messages_;
    std::mutex lock_;
    SERVICE_STATUS status_{};
    SERVICE_STATUS_HANDLE handle_ = nullptr;
    HANDLE registered_;
    HANDLE server_ = nullptr;
    bool serverRunning_ = false;
    bool stopRequested_ = false;
    bool stopped_ = false;
};

}  // namespace brivel::serverhost
