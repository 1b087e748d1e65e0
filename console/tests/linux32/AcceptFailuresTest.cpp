// The listener when accepting fails for a while: the process has no
// descriptor left for the connection (its limit lowered), then has again;
// and when the thread for a connection's reader cannot be started.
#include "ConsoleListener.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "../HeldThreadStart.h"
#include "TempFolder.h"
#include "WaitUntil.h"

using brivel::console::ConsoleListener;
using AcceptFailures = brivel::testing::TempFolderTest;

namespace {
// A descriptor closed however the test ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

// The accepting thread: the listener is closed and the thread joined
// however the test ends (a failed assertion returns early, and a joinable
// thread would end the whole test program).
struct Accepting {
    ConsoleListener& listener;
    std::thread thread;
    ~Accepting() {
        listener.Close();
        if (thread.joinable()) thread.join();
    }
};

// The descriptor limit, put back however the test ends.
struct LimitRestored {
    rlimit saved;
    ~LimitRestored() { setrlimit(RLIMIT_NOFILE, &saved); }
};

// A thread start that fails as the system's does when it has no room for
// another thread. Once armed, the next start waits until it is let go and
// then fails; every other start is the system's own.
brivel::testing::HeldThreadStart g_threadStart;
}  // namespace

// The threads library's start of a thread, which std::thread calls: this
// program's definition comes before the system library's.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) {
    if (g_threadStart.HoldAndFailIfArmed()) return EAGAIN;
    using Start = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto real = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "pthread_create"));
    return real ? real(thread, attributes, run, argument) : EAGAIN;
}

// A connection whose reader thread cannot be started is given up, and a
// Close that waits for the readers meanwhile returns once it is.
TEST_F(AcceptFailures, AReaderThatCannotStartLetsCloseReturn) {
    ConsoleListener listener;
    ASSERT_EQ(listener.Open(), ConsoleListener::OpenResult::Listening);
    Descriptor file{::open(Path("output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    ASSERT_GE(file.fd, 0);
    Descriptor client{socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)};
    ASSERT_GE(client.fd, 0);
    const int outputFd = file.fd;
    Accepting accepting{listener, std::thread([&listener, outputFd] { listener.AcceptLoop(outputFd); })};
    brivel::testing::HeldThreadStart::LetGoAtEnd letGo{g_threadStart};

    g_threadStart.Arm();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(listener.Port());
    ASSERT_EQ(connect(client.fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(brivel::testing::WaitUntil([] { return g_threadStart.Held(); }));
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        listener.Close();
        closed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // Close waits for the reader by now
    g_threadStart.LetFail();
    if (!brivel::testing::WaitUntil([&] { return closed.load(); }, std::chrono::seconds(20))) {
        // A thread that waits for ever cannot be joined: the test ends here.
        std::printf("Close did not return within 20 s\n");
        std::fflush(nullptr);
        std::_Exit(1);
    }
    closer.join();
    char byte = 0;
    EXPECT_LE(recv(client.fd, &byte, 1, 0), 0);  // the connection is closed
}

TEST_F(AcceptFailures, ADescriptorShortageForAWhileDoesNotEndAccepting) {
    ConsoleListener listener;
    ASSERT_EQ(listener.Open(), ConsoleListener::OpenResult::Listening);
    const std::string output = Path("output");
    Descriptor file{::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    ASSERT_GE(file.fd, 0);
    Descriptor client{socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)};
    ASSERT_GE(client.fd, 0);
    const int outputFd = file.fd;
    Accepting accepting{listener, std::thread([&listener, outputFd] { listener.AcceptLoop(outputFd); })};

    // No descriptor can be opened beyond those open now.
    rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    int connected = -1;
    {
        LimitRestored restore{before};
        rlimit lowered = before;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(listener.Port());
        connected = connect(client.fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // accepting fails meanwhile
    }
    ASSERT_EQ(connected, 0);

    ASSERT_EQ(send(client.fd, "still here", 10, 0), 10);
    close(client.fd);
    client.fd = -1;
    std::string received;
    for (int i = 0; i < 500 && received.size() < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        received = brivel::testing::ReadFileBytes(output);
    }
    EXPECT_EQ(received, "still here");
}
