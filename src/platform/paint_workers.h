// Threads that share the painting of one frame: the caller hands out jobs, paints some of them itself and
// returns once every one is done.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zenvi::platform {

class PaintWorkers {
public:
    using Job = std::function<void(std::size_t)>;

    // `helpers` threads beside the caller's.
    explicit PaintWorkers(unsigned helpers);
    ~PaintWorkers();
    PaintWorkers(const PaintWorkers&) = delete;
    PaintWorkers& operator=(const PaintWorkers&) = delete;

    // The helpers for this machine: one fewer than its cores, at most three, none on a single core.
    static unsigned helpersForThisMachine();
    unsigned helpers() const { return static_cast<unsigned>(threads_.size()); }

    // Runs job(0) … job(count - 1), each once, on the helpers and the calling thread; returns when all are done.
    void run(std::size_t count, const Job& job);

private:
    void work();
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const Job* job_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t completed_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zenvi::platform
