// The main-thread queue: work posted from any thread, run by the engine on the main thread each frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace zenvi::platform {

// Services whose results arrive on other threads hand them to the game through this queue, so that
// game code only ever runs on the main thread. The engine drains it once a frame.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Queues a task; safe from any thread, including from a task that is running.
    void post(Task task);
    // Called, on the posting thread, after every post: a loop that sleeps while nothing changes wakes up.
    // Set it before other threads post, and clear it before what it calls goes.
    void setWakeUp(std::function<void()> wakeUp);
    // Runs, on the calling thread and in post order, everything posted before the call; tasks posted
    // meanwhile wait for the next drain, so a task that posts itself again cannot stall a frame. Returns
    // how many ran.
    std::size_t drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    std::function<void()> wakeUp_;
};

}  // namespace zenvi::platform
