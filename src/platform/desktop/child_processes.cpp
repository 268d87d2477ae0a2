// Programs started and left to run on their own, reaped once they have finished.
#include "platform/desktop/child_processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// Starts programs that run beside the game and collects their results later without blocking.
// spawn builds a SpawnSettings, passes it to posix_spawnp and notes the process id in running_;
// reapFinished polls those ids and drops the ones that have ended. A finished child stays a zombie
// until that poll, so it has to be called from time to time. The destructor polls once more,
// discards the results and leaves running children alone.
extern char** environ;

namespace zenvi::platform::desktop {
namespace {

std::string reason(int error) { return std::strerror(error); }

// The spawn settings, destroyed with the object whatever happens.
class SpawnSettings {
public:
    // Each result is kept separately, so the destructor destroys only what was initialised;
    // prepare reports a failure of either.
    SpawnSettings() {
        actionsReady_ = posix_spawn_file_actions_init(&actions_) == 0;
        attributesReady_ = posix_spawnattr_init(&attributes_) == 0;
    }
    ~SpawnSettings() {
        if (actionsReady_) posix_spawn_file_actions_destroy(&actions_);
        if (attributesReady_) posix_spawnattr_destroy(&attributes_);
    }
    // A copy would destroy the same spawn objects a second time.
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // Quiet standard streams, no blocked signals and SIGPIPE back to its default; an error number or 0.
    int prepare() {
        if (!actionsReady_ || !attributesReady_) return ENOMEM;
        for (const int fd : {0, 1, 2}) {
            const int mode = fd == 0 ? O_RDONLY : O_WRONLY;
            if (const int error = posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", mode, 0)) return error;
        }
        sigset_t none;
        sigset_t pipe;
        sigemptyset(&none);
        sigemptyset(&pipe);
        // An ignored signal stays ignored across exec, so without this the child would inherit an
        // ignored SIGPIPE.
        sigaddset(&pipe, SIGPIPE);
        if (const int error = posix_spawnattr_setsigmask(&attributes_, &none)) return error;
        if (const int error = posix_spawnattr_setsigdefault(&attributes_, &pipe)) return error;
        // The mask and the default set take effect only with these flags.
        return posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attributes_{};
    bool actionsReady_ = false;
    bool attributesReady_ = false;
};

}  // namespace

ChildProcesses::~ChildProcesses() { reapFinished(); }

Spawned ChildProcesses::spawn(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) return {-1, "no program to run"};
    SpawnSettings settings;
    if (const int error = settings.prepare()) return {-1, reason(error)};
    std::vector<std::string> copies = arguments;  // posix_spawnp wants mutable strings
    std::vector<char*> argv;
    // These pointers lead into copies, which must stay unchanged until posix_spawnp returns.
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The error is the return value, not errno. The name is looked up in PATH unless it contains a
    // slash.
    const int error =
        posix_spawnp(&pid, argv.front(), settings.actions(), settings.attributes(), argv.data(), environ);
    if (error != 0) return {-1, reason(error)};
    running_.push_back(pid);
    return {pid, {}};
}

std::vector<ChildExit> ChildProcesses::reapFinished() {
    std::vector<ChildExit> exits;
    const auto finished = [&exits](pid_t pid) {
        int status = 0;
        pid_t result = 0;
        do {
            result = waitpid(pid, &status, WNOHANG);
        } while (result == -1 && errno == EINTR);
        // 0 means still running, so the id stays in the list.
        if (result == 0) return false;
        // -1 means someone else collected it (or SIGCHLD is ignored): gone all the same, its end unknown.
        const bool succeeded = result == -1 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
        exits.push_back({pid, succeeded});
        return true;
    };
    // remove_if calls finished once for each id, so an exit is reported once. A child that exits
    // with 0 counts as succeeded; exit code 1 or death by a signal doesn't.
    running_.erase(std::remove_if(running_.begin(), running_.end(), finished), running_.end());
    return exits;
}

}  // namespace zenvi::platform::desktop
