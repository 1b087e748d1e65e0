#include "DetachedThread.h"

#include <exception>
#include <memory>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#else
#include <system_error>
#include <thread>
#endif

namespace brivel {

#ifdef _WIN32
namespace {

// _beginthreadex, not CreateThread: the task may use the C run-time.
unsigned __stdcall RunTask(void* parameter) {
    std::unique_ptr<std::function<void()>> task(static_cast<std::function<void()>*>(parameter));
    try {
        (*task)();
    } catch (...) {
        std::terminate();  // as an exception that leaves a std::thread's function
    }
    return 0;
}

}  // namespace

bool StartDetachedThread(std::function<void()> task) {
    auto owned = std::make_unique<std::function<void()>>(std::move(task));
    uintptr_t thread = _beginthreadex(nullptr, 0, &RunTask, owned.get(), 0, nullptr);
    if (thread == 0) return false;
    owned.release();  // the thread owns it now
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
}
#else
bool StartDetachedThread(std::function<void()> task) {
    try {
        std::thread(std::move(task)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}
#endif

}  // namespace brivel
