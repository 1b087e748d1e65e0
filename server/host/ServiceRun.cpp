#include "ServiceRun.h"

#include "ServerControl.h"
#include "ServiceNames.h"
#include "StopWatchdog.h"

namespace brivel::serverhost {

ServiceRun* ServiceRun::current_ = nullptr;

ServiceRun::ServiceRun(ThreadStarter startThread)
    : startThread_(startThread), registered_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    status_.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status_.dwCurrentState = SERVICE_START_PENDING;
}

ServiceRun::~ServiceRun() { CloseHandle(registered_); }

void ServiceRun::Enter() {
    SERVICE_STATUS_HANDLE handle = RegisterServiceCtrlHandlerA(kServiceName, ControlHandler);
    {
        std::lock_guard<std::mutex> guard(lock_);
        handle_ = handle;
        if (handle_ && !stopped_) {
            status_.dwCurrentState = SERVICE_RUNNING;
            status_.dwControlsAccepted = SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN;
            status_.dwCheckPoint = 0;
            status_.dwWaitHint = 0;
            Report();
        }
    }
    SetEvent(registered_);
}

void ServiceRun::DispatcherFailed() { SetEvent(registered_); }

void ServiceRun::ServerStarted(HANDLE server) {
    std::lock_guard<std::mutex> guard(lock_);
    server_ = server;
    serverRunning_ = true;
}

void ServiceRun::ServerEnded() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        serverRunning_ = false;
    }
    // The end can only be reported once the handler is registered.
    WaitForSingleObject(registered_, kDispatcherWaitMs);
    std::lock_guard<std::mutex> guard(lock_);
    stopped_ = true;
    if (!handle_) return;
    status_.dwCurrentState = SERVICE_STOPPED;
    status_.dwCheckPoint = 0;
    status_.dwWaitHint = 0;
    Report();
}

void ServiceRun::Control(DWORD control) {
    if (control != SERVICE_CONTROL_STOP && control != SERVICE_CONTROL_SHUTDOWN) return;
    HANDLE server = nullptr;
    DWORD before = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (stopped_ || stopRequested_) return;
        stopRequested_ = true;
        before = status_.dwCurrentState;
        ++status_.dwCheckPoint;
        status_.dwCurrentState = SERVICE_STOP_PENDING;
        status_.dwWaitHint = 0;
        Report();
        if (server_) DuplicateHandle(GetCurrentProcess(), server_, GetCurrentProcess(), &server, 0, FALSE,
                                     DUPLICATE_SAME_ACCESS);
    }
    // The request and the watchdog run on a thread of their own: a server
    // that accepts the request but never answers must not hold up the
    // handler.
    bool started = startThread_([this, server] {
        DWORD count = 0;
        bool unreachable = false;
        SendControlRequest(messages_, false, true, ConfiguredServerPort(), count, unreachable);
        RunStopWatchdog(server, [this] { ReportStopPending(); });
        if (server) CloseHandle(server);
    });
    if (started) return;
    if (server) CloseHandle(server);
    // Nothing asks the server to quit: the service is as it was, and a
    // later STOP tries again.
    std::lock_guard<std::mutex> guard(lock_);
    stopRequested_ = false;
    if (stopped_) return;
    status_.dwCurrentState = before;
    Report();
}

DWORD ServiceRun::State() {
    std::lock_guard<std::mutex> guard(lock_);
    return status_.dwCurrentState;
}

void ServiceRun::Report() {
    if (handle_) SetServiceStatus(handle_, &status_);
}

void ServiceRun::ReportStopPending() {
    std::lock_guard<std::mutex> guard(lock_);
    if (!serverRunning_ || stopped_) return;
    ++status_.dwCheckPoint;
    Report();
}

}  // namespace brivel::serverhost
