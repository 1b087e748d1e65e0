// The service's state as the control handler changes it, in the test process
// under Wine (not registered with the service manager: nothing is reported).
#include "ServiceRun.h"

#include <gtest/gtest.h>

#include <functional>

using brivel::serverhost::ServiceRun;

namespace {
int g_starts = 0;
bool g_threadsStart = true;

// Counts the threads asked for; the task itself is dropped unrun.
bool CountingStart(std::function<void()>) {
    ++g_starts;
    return g_threadsStart;
}
}  // namespace

// A stop whose thread cannot start (nothing would ask the server to quit or
// report on) leaves the service as it was, and a later STOP tries again; a
// stop under way is not started twice.
TEST(ServiceRunState, AStopWhoseThreadCannotStartLeavesTheServiceAsItWasAndALaterStopTriesAgain) {
    g_starts = 0;
    g_threadsStart = false;
    ServiceRun run(CountingStart);
    const DWORD before = run.State();
    run.Control(SERVICE_CONTROL_STOP);
    EXPECT_EQ(g_starts, 1);
    EXPECT_EQ(run.State(), before);
    run.Control(SERVICE_CONTROL_INTERROGATE);
    EXPECT_EQ(g_starts, 1);

    g_threadsStart = true;
    run.Control(SERVICE_CONTROL_SHUTDOWN);
    EXPECT_EQ(g_starts, 2);
    EXPECT_EQ(run.State(), static_cast<DWORD>(SERVICE_STOP_PENDING));
    run.Control(SERVICE_CONTROL_STOP);
    EXPECT_EQ(g_starts, 2);
}
