// Programs started and left to run on their own, reaped once they have finished so that none lingers.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zenvi::platform::desktop {

// A program that has finished and been collected: whether it exited with status 0.
struct ChildExit {
    pid_t pid = -1;
    bool succeeded = false;
};

// A program just started, or the reason it could not start (then pid is -1).
struct Spawned {
    pid_t pid = -1;
    std::string failure;
    bool started() const { return pid > 0; }
};

// Starts programs with an argument vector (never through a shell), with standard input and outputs on
// /dev/null, and never waits for one: finished children are collected whenever asked and at the end.
class ChildProcesses {
public:
    ChildProcesses() = default;
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    // Starts arguments[0], found on PATH unless it holds a '/', with the arguments.
    Spawned spawn(const std::vector<std::string>& arguments);
    // Collects the children that have finished, without blocking, and tells how each ended.
    std::vector<ChildExit> reapFinished();
    // How many children have not been collected yet.
    std::size_t runningCount() const { return running_.size(); }

private:
    std::vector<pid_t> running_;
};

}  // namespace zenvi::platform::desktop
