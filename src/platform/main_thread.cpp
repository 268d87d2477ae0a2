// The main-thread queue.
#include "platform/main_thread.h"

#include <cassert>
#include <utility>

namespace zenvi::platform {

void MainThreadQueue::post(Task task) {
    assert(task);
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
    std::vector<Task> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(tasks_);
    }
    // Run outside the lock: tasks may post, and other threads must not wait for game code.
    for (Task& task : due) task();
}

}  // namespace zenvi::platform
