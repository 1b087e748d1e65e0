#pragma once
// A thread start that fails as the system's does when it has no room for
// another thread, for the tests of what a listener does then. Once armed, the
// next start waits until the test lets it go and then fails; every other
// start is the system's own. Each platform's test program routes its thread
// start through HoldAndFailIfArmed.

#include <condition_variable>
#include <mutex>

namespace brivel::testing {

class HeldThreadStart {
public:
    // The next start is held, then fails.
    void Arm() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_armed = true;
        m_held = m_letGo = false;
    }

    bool Held() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_held;
    }

    // The held start (if any) goes on, and fails.
    void LetFail() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_armed = false;
        m_letGo = true;
        m_changed.notify_all();
    }

    // True when this start is the armed one: it returned only after LetFail,
    // and the caller fails it. False: the caller starts the thread.
    bool HoldAndFailIfArmed() {
        std::unique_lock<std::mutex> lock(m_lock);
        if (!m_armed) return false;
        m_armed = false;
        m_held = true;
        m_changed.wait(lock, [this] { return m_letGo; });
        return true;
    }

    // Lets a held start go on however the test ends.
    struct LetGoAtEnd {
        HeldThreadStart& start;
        ~LetGoAtEnd() { start.LetFail(); }
    };

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_armed = false, m_held = false, m_letGo = false;
};

}  // namespace brivel::testing
