// Tells the setup dialog when a server run from it ends.
#pragma once

#include <windows.h>

#include <functional>

#include "DetachedThread.h"

namespace brivel::serverhost {

// Starts the thread that waits for the server (tests make it fail).
using WatchThreadStarter = bool (*)(std::function<void()> task);

// Posts `message` with `run` as wParam to `window` once `process` has ended
// (the handle stays the caller's). The wait runs on a thread of its own;
// when none can be started, a timer of the calling thread (which must pump
// its messages) looks every half second instead. False when the end cannot
// be watched at all.
bool WatchServerEnd(HANDLE process, HWND window, UINT message, int run,
                    WatchThreadStarter startThread = brivel::StartDetachedThread);

}  // namespace brivel::serverhost
