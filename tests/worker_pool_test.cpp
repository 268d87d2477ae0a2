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

TEST(WorkerPool, JobsNotStartedAreDroppedWithThePoolAndLetGoOfWhatTheyHold) {
    std::atomic<int> runs = 0;
    auto held = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = held;
    std::weak_ptr<void> holderWatch;
    {
        WorkerPool pool(0);
        for (int i = 0; i < 5; ++i) pool.submit([&runs, held] { ++runs; });
        // A job that holds what holds the job, as a prepared asset's slot does.
        struct Holder {
            WorkerPool::JobRef job;
        };
        auto holder = std::make_shared<Holder>();
        holderWatch = holder;
        holder->job = pool.submit([holder] {});
        held.reset();
    }
    EXPECT_EQ(runs.load(), 0);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(holderWatch.expired()) << "a job and what holds it are not kept alive by each other";
}

}  // namespace
}  // namespace zenvi::platform
