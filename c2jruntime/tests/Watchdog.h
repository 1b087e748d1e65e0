// A watchdog for calls that must return: a call into a VM that hangs cannot
// be cancelled, so when the body has not returned in time, the process says
// so and ends at once (the test fails).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace brivel::c2j::testing {

// The watchdog's thread is woken and joined as soon as the body returns:
// under Wine, a thread that is still ending while the process ends can
// crash the process after the test has passed.
inline void WithinSeconds(int seconds, const char* what, const std::function<void()>& body) {
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (returned.wait_for(lock, std::chrono::seconds(seconds), [&] { return done; })) return;
        std::fprintf(stdout, "%s did not return within %d s\n", what, seconds);
        std::fflush(nullptr);
        std::_Exit(1);
    });
    struct JoinOnExit {
        std::mutex& mutex;
        std::condition_variable& returned;
        bool& done;
        std::thread& watchdog;
        ~JoinOnExit() {
            {
                std::lock_guard<std::mutex> lock(mutex);
                done = true;
            }
            returned.notify_one();
            watchdog.join();
        }
    } joinOnExit{mutex, returned, done, watchdog};
    body();
}

}  // namespace brivel::c2j::testing
