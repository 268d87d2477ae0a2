// The main-thread queue.
#include "platform/main_thread.h"

#include <cassert>
#include <utility>

namespace zenvi::platform {

void MainThreadQueue::post(Task task) {
    assert(task);
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wakeUp = wakeUp_;
    }
    if (wakeUp) wakeUp();
}

void MainThreadQueue::setWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(wakeUp);
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

std::size_t MainThreadQueue::drain() {
    std::vector<Task> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(tasks_);
    }
    // Run outside the lock: tasks may post, and other threads must not wait for game code.
    for (Task& task : due) task();
    return due.size();
}

}  // namespace zenvi::platform
