// A few threads that run queued jobs in the background; a waiter takes over a job nobody has started.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zenvi::platform {

class WorkerPool {
public:
    // One queued piece of work; shared by the pool and whoever waits for it.
    class Job;
    using JobRef = std::shared_ptr<Job>;

    // Background threads yield to every other thread of the game (on Linux: a nice of 10); they suit work
    // nobody waits for, since a waiter would wait the longer.
    enum class Priority { Normal, Background };

    // `threads` may be 0 (a build without threads): then every job runs when it is waited for.
    explicit WorkerPool(int threads, Priority priority = Priority::Normal);
    // Jobs not yet started are dropped; running ones finish; then the threads are joined.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues work at the back (or, urgent, at the front); it must not throw.
    JobRef submit(std::function<void()> work, bool urgent = false);
    // Returns once the job has run: runs it here when no thread has started it yet, so waiting never
    // stalls behind the queue.
    void wait(const JobRef& job);
    // True once the job has run.
    bool done(const JobRef& job) const;
    // Waits until the queue is empty and no job runs; for tests and benchmarks.
    void waitIdle();
    // How many threads the pool has.
    std::size_t threadCount() const { return threads_.size(); }

private:
    void serve(Priority priority);
    void run(const JobRef& job, std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable jobDone_;
    std::deque<JobRef> queue_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: they start once everything they touch exists
};

}  // namespace zenvi::platform
