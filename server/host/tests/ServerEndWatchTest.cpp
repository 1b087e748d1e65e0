// The watch of a server run once, with a real process under Wine: its end
// reaches the window whether or not a thread could be started for the wait.
#include "ServerEndWatch.h"

#include <gtest/gtest.h>

#include <functional>

#include "JavaServerLauncher.h"
#include "RecordingMessages.h"
#include "ServerFolder.h"

using namespace brivel::serverhost;
using brivel::serverhost::testing::RecordingMessages;
using brivel::serverhost::testing::SearchPathFirst;
using brivel::serverhost::testing::ServerFolder;

namespace {
constexpr UINT kEnded = WM_APP + 7;

bool NoThread(std::function<void()>) { return false; }

// The wParam of the first kEnded message that reaches `window` within the
// time, -1 without one; other messages are dispatched.
int WaitForEnd(HWND window, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.hwnd == window && message.message == kEnded) return static_cast<int>(message.wParam);
            DispatchMessageA(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return -1;
}

class ServerEndWatch : public ::testing::Test {
protected:
    void SetUp() override { window_ = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr); }
    void TearDown() override {
        if (window_) DestroyWindow(window_);
    }
    ServerFolder server_;
    SearchPathFirst path_{server_.Folder()};
    CJavaServerLauncher launcher_{server_.Folder()};
    RecordingMessages messages_;
    HWND window_ = nullptr;
};
}  // namespace

TEST_F(ServerEndWatch, TheEndReachesTheWindowWithOrWithoutAThreadForTheWait) {
    ASSERT_NE(window_, nullptr);
    for (bool threads : {true, false}) {
        SCOPED_TRACE(threads ? "on a thread" : "without a thread");
        HANDLE server = nullptr;
        ASSERT_TRUE(launcher_.Launch(messages_, "brivel.test.Sleep", nullptr, "Test", server)) << messages_.Texts();
        EXPECT_TRUE(threads ? WatchServerEnd(server, window_, kEnded, 41)
                            : WatchServerEnd(server, window_, kEnded, 41, NoThread));
        EXPECT_EQ(WaitForEnd(window_, 300), -1);  // not while it runs
        TerminateProcess(server, 1);
        CloseHandle(server);
        EXPECT_EQ(WaitForEnd(window_, 10000), 41);
    }
}
