// Detached threads, many started at once from several threads, as the
// console starts one per connection.
#include "DetachedThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "WaitUntil.h"

namespace {

// Counts the copies of a task's captured state that are gone.
struct Captured {
    explicit Captured(std::atomic<int>* freedCount) : freed(freedCount) {}
    ~Captured() { ++*freed; }
    std::atomic<int>* freed;
};

}  // namespace

TEST(DetachedThread, EachTaskRunsOnceOnAThreadOfItsOwnAndIsFreedAfterwards) {
    constexpr int kStarters = 4;
    constexpr int kTasksEach = 250;
    constexpr int kTasks = kStarters * kTasksEach;
    std::vector<std::atomic<int>> runs(kTasks);
    // At most this many unfinished at once: a 32-bit process has room for
    // few thread stacks, fewer still under the address sanitizer.
    constexpr int kInFlight = 32;
    std::atomic<int> onStarter{0}, freed{0}, notStarted{0}, inFlight{0};
    std::vector<std::thread> starters;
    for (int s = 0; s < kStarters; ++s)
        starters.emplace_back([&, s] {
            for (int i = 0; i < kTasksEach; ++i) {
                const int index = s * kTasksEach + i;
                auto captured = std::make_shared<Captured>(&freed);
                const std::thread::id starter = std::this_thread::get_id();
                while (inFlight >= kInFlight) std::this_thread::yield();
                ++inFlight;
                if (!brivel::StartDetachedThread([&, index, captured, starter] {
                        if (std::this_thread::get_id() == starter) ++onStarter;
                        ++runs[index];
                        --inFlight;
                    })) {
                    ++notStarted;
                    --inFlight;
                }
            }
        });
    for (auto& starter : starters) starter.join();
    ASSERT_EQ(notStarted, 0);
    // Every task's state is freed once its thread has run it.
    EXPECT_TRUE(brivel::testing::WaitUntil([&] { return freed == kTasks; })) << freed << " of " << kTasks;
    int missing = 0, repeated = 0;
    for (auto& count : runs) {
        if (count == 0) ++missing;
        if (count > 1) ++repeated;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(repeated, 0);
    EXPECT_EQ(onStarter, 0);
}
