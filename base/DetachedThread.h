// Threads that nobody waits for.
#pragma once

#include <functional>

namespace brivel {

// Runs `task` on a new thread that nobody joins; false when no thread could
// be started (the task is then dropped unrun).
//
// On Windows the thread is the system's own, its handle closed at once, not
// a detached std::thread: the threads library under std::thread hands the
// record of a thread that ends just as it is detached to the next two
// threads, so one of them runs the other's task (twice freed) and its own
// never runs.
bool StartDetachedThread(std::function<void()> task);

}  // namespace brivel
