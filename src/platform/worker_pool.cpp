// The worker pool: one lock over the queue and every job's state, which is plenty for a handful of jobs.
#include "platform/worker_pool.h"

#include <algorithm>
#include <system_error>
#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace zenvi::platform {
namespace {

// On a machine of two cores a frame must never wait for a painting nobody asked for yet. Threads such a
// worker starts (a painter's helpers) inherit this.
void runInBackground() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace

class WorkerPool::Job {
public:
    explicit Job(std::function<void()> task) : work(std::move(task)) {}
    enum class State { Queued, Running, Done };
    std::function<void()> work;
    State state = State::Queued;
};

WorkerPool::WorkerPool(int threads, Priority priority) {
    for (int i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back([this, priority] { serve(priority); });
        } catch (const std::system_error&) {
            break;  // fewer threads: waiters run what is left
        }
    }
}

WorkerPool::~WorkerPool() {
    std::deque<JobRef> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    workReady_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    // What a dropped job captured goes with it, even where that refers back to the job.
    for (const JobRef& job : dropped) job->work = nullptr;
}

WorkerPool::JobRef WorkerPool::submit(std::function<void()> work, bool urgent) {
    auto job = std::make_shared<Job>(std::move(work));
    {
        std::lock_guard lock(mutex_);
        if (urgent) queue_.push_front(job);
        else queue_.push_back(job);
    }
    workReady_.notify_one();
    return job;
}

void WorkerPool::run(const JobRef& job, std::unique_lock<std::mutex>& lock) {
    job->state = Job::State::Running;
    ++running_;
    lock.unlock();
    job->work();
    lock.lock();
    job->work = nullptr;  // what it captured goes now, not with the last reference
    job->state = Job::State::Done;
    --running_;
    jobDone_.notify_all();
}

void WorkerPool::wait(const JobRef& job) {
    std::unique_lock lock(mutex_);
    if (job->state == Job::State::Queued) {
        std::erase(queue_, job);
        run(job, lock);
        return;
    }
    jobDone_.wait(lock, [&] { return job->state == Job::State::Done; });
}

bool WorkerPool::done(const JobRef& job) const {
    std::lock_guard lock(mutex_);
    return job->state == Job::State::Done;
}

void WorkerPool::waitIdle() {
    std::unique_lock lock(mutex_);
    while (!queue_.empty() || running_ > 0) {
        if (threads_.empty() && !queue_.empty()) {
            JobRef next = queue_.front();
            queue_.pop_front();
            run(next, lock);
            continue;
        }
        jobDone_.wait(lock);
    }
}

void WorkerPool::serve(Priority priority) {
    if (priority == Priority::Background) runInBackground();
    std::unique_lock lock(mutex_);
    while (true) {
        workReady_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        JobRef next = queue_.front();
        queue_.pop_front();
        run(next, lock);
    }
}

}  // namespace zenvi::platform
