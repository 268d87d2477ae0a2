// The painting threads: a run's jobs are taken one at a time under the lock, so a helper that wakes late
// finds nothing left and goes back to waiting.
#include "platform/paint_workers.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace zenvi::platform {

PaintWorkers::PaintWorkers(unsigned helpers) {
    for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this] { serve(); });
}

PaintWorkers::~PaintWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned PaintWorkers::helpersForThisMachine() {
    // The cores this process may run on, which a container or `taskset` may hold below the machine's.
#if defined(__linux__)
    cpu_set_t allowed;
    const unsigned cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? static_cast<unsigned>(CPU_COUNT(&allowed))
                                                                               : std::thread::hardware_concurrency();
#else
    const unsigned cores = std::thread::hardware_concurrency();
#endif
    return cores <= 1 ? 0 : std::min(cores - 1, 3u);
}

void PaintWorkers::run(std::size_t count, const Job& job) {
    if (count == 0) return;
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        completed_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    work();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return completed_ == count_; });
    job_ = nullptr;
}

void PaintWorkers::work() {
    while (true) {
        std::size_t index = 0;
        const Job* job = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (!job_ || next_ >= count_) return;
            index = next_++;
            job = job_;
        }
        (*job)(index);
        const std::lock_guard lock(mutex_);
        if (++completed_ == count_) done_.notify_all();
    }
}

void PaintWorkers::serve() {
    std::uint64_t seen = 0;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        work();
    }
}

}  // namespace zenvi::platform
