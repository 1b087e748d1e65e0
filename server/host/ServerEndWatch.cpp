#include "ServerEndWatch.h"

#include <map>
#include <mutex>

namespace brivel::serverhost {
namespace {

// How often a timer looks whether the server has ended.
constexpr UINT kLookEveryMs = 500;

struct TimerWatch {
    HANDLE process;  // a handle of the watch's own
    HWND window;
    UINT message;
    int run;
};

// The watches kept by timers, by timer id (a timer calls back on the thread
// that set it, which pumps its messages).
std::mutex g_lock;
std::map<UINT_PTR, TimerWatch>& TimerWatches() {
    static auto* watches = new std::map<UINT_PTR, TimerWatch>;
    return *watches;
}

void CALLBACK LookAtServer(HWND, UINT, UINT_PTR id, DWORD) {
    TimerWatch watch;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto found = TimerWatches().find(id);
        if (found != TimerWatches().end() && WaitForSingleObject(found->second.process, 0) != WAIT_OBJECT_0) return;
        KillTimer(nullptr, id);
        if (found == TimerWatches().end()) return;
        watch = found->second;
        TimerWatches().erase(found);
    }
    CloseHandle(watch.process);
    PostMessageA(watch.window, watch.message, static_cast<WPARAM>(watch.run), 0);
}

}  // namespace

bool WatchServerEnd(HANDLE process, HWND window, UINT message, int run, WatchThreadStarter startThread) {
    HANDLE watched = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), process, GetCurrentProcess(), &watched, SYNCHRONIZE, FALSE, 0))
        return false;
    if (startThread([watched, window, message, run] {
            WaitForSingleObject(watched, INFINITE);
            CloseHandle(watched);
            PostMessageA(window, message, static_cast<WPARAM>(run), 0);
        }))
        return true;
    // No thread for the wait: a timer of this thread looks instead.
    std::lock_guard<std::mutex> guard(g_lock);
    UINT_PTR id = SetTimer(nullptr, 0, kLookEveryMs, LookAtServer);
    if (id == 0) {
        CloseHandle(watched);
        return false;
    }
    TimerWatches()[id] = TimerWatch{watched, window, message, run};
    return true;
}

}  // namespace brivel::serverhost
