// The worker pool: every job runs exactly once, on a worker or on whoever waits for it first.
#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace zenvi::platform {
namespace {

TEST(WorkerPool, EveryJobRunsOnceAndIsDoneWhenWaitedFor) {
    for (const int threads : {0, 1, 3}) {
        WorkerPool pool(threads);
        std::atomic<int> runs[50] = {};
        std::vector<WorkerPool::JobRef> jobs;
        for (auto& r : runs) jobs.push_back(pool.submit([&r] { ++r; }, &r == &runs[7]));
        for (std::size_t i = 0; i < jobs.size(); i += 2) {
            pool.wait(jobs[i]);
            EXPECT_TRUE(pool.done(jobs[i])) << threads;
        }
        pool.waitIdle();
        for (const auto& r : runs) EXPECT_EQ(r.load(), 1) << threads << " threads";
    }
}

TEST(WorkerPool, AWaiterRunsAJobNoWorkerHasStarted) {
    WorkerPool pool(1);
    std::atomic<bool> release = false;
    pool.submit([&] { while (!release) std::this_thread::yield(); });  // keeps the one worker busy
    std::thread::id ranOn;
    const auto job = pool.submit([&] { ranOn = std::this_thread::get_id(); });
    pool.wait(job);
    EXPECT_EQ(ranOn, std::this_thread::get_id()) << "the waiter did not queue behind the busy worker";
    release = true;
}

TEST(WorkerPool, JobsNotStartedAreDroppedWithThePool) {
    std::atomic<int> runs = 0;
    {
        WorkerPool pool(0);
        for (int i = 0; i < 5; ++i) pool.submit([&] { ++runs; });
    }
    EXPECT_EQ(runs.load(), 0);
}

}  // namespace
}  // namespace zenvi::platform
