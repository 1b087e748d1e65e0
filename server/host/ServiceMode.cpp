#include "ServiceMode.h"

#include <windows.h>

#include <string>

#include "BrvServerConfig.h"
#include "HostMessages.h"
#include "HostTexts.h"
#include "JavaServerLauncher.h"
#include "ServerControl.h"
#include "ServiceNames.h"
#include "ServiceRun.h"

namespace brivel::serverhost {
namespace {

void WINAPI ServiceEntry(DWORD, LPSTR*) { ServiceRun::Current()->Enter(); }

DWORD WINAPI DispatcherThread(LPVOID) {
    static std::string name = kServiceName;
    SERVICE_TABLE_ENTRYA table[] = {{&name[0], ServiceEntry}, {nullptr, nullptr}};
    if (!StartServiceCtrlDispatcherA(table)) ServiceRun::Current()->DispatcherFailed();
    return 0;
}

}  // namespace

int RunServiceMode() {
    BrivelServerInitConfig();  // without the file the defaults hold
    // Lives until the process ends: a watchdog may still be at work when
    // the program returns.
    ServiceRun& run = *new ServiceRun;
    ServiceRun::SetCurrent(&run);
    HANDLE dispatcher = CreateThread(nullptr, 0, DispatcherThread, nullptr, 0, nullptr);

    CServiceEventLog messages;
    CJavaServerLauncher launcher = ServerLauncher();
    launcher.RotateLog();
    HANDLE server = nullptr;
    std::string logPath = launcher.LogPath();
    if (launcher.Launch(messages, kServerMainClass, logPath.c_str(), kServerRunTitle, server)) {
        run.ServerStarted(server);
        WaitForSingleObject(server, INFINITE);
    }
    run.ServerEnded();
    if (dispatcher) {
        WaitForSingleObject(dispatcher, kDispatcherWaitMs);
        CloseHandle(dispatcher);
    }
    if (server) CloseHandle(server);
    return 0;
}

}  // namespace brivel::serverhost
