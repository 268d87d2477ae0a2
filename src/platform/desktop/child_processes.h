// Programs started and left to run on their own, reaped once they have finished so that none lingers.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zenvi::platform::desktop {

// Starts programs with an argument vector (never through a shell), with standard input and outputs on
// /dev/null, and never waits for one: finished children are collected whenever asked and at the end.
class ChildProcesses {
public:
    ChildProcesses() = default;
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    // Starts arguments[0], found on PATH unless it holds a '/', with the arguments; the reason on failure.
    std::optional<std::string> spawn(const std::vector<std::string>& arguments);
    // Collects the children that have finished, without blocking; returns how many still run.
    std::size_t reapFinished();

private:
    std::vector<pid_t> running_;
};

}  // namespace zenvi::platform::desktop
