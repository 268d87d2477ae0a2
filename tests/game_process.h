// Runs the real game binary with an argument vector (no shell) and collects its exit status and output.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace zenvi::testing {

struct GameRun {
    int status = -1;     // the exit status, or -1 when the process did not end normally
    std::string output;  // standard output and standard error together
};

// The environment of this process without the named variables.
inline std::vector<std::string> environmentWithout(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (std::find(names.begin(), names.end(), name) == names.end()) kept.push_back(entry);
    }
    return kept;
}

// A game started by a test keeps its generated assets in the build folder, never in the player's cache, even
// when the test binary is run by hand; a test that names a cache folder keeps its own.
inline std::vector<std::string> withTestCache(std::vector<std::string> environment) {
    const bool named = std::any_of(environment.begin(), environment.end(),
                                   [](const std::string& e) { return e.starts_with("ZENVI_CACHE_DIR="); });
    if (!named) environment.push_back(std::string("ZENVI_CACHE_DIR=") + ZENVI_TEST_CACHE_DIR);
    return environment;
}

inline GameRun runGame(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                       std::vector<std::string> environment = environmentWithout({})) {
    environment = withTestCache(std::move(environment));
    std::vector<std::string> argv{ZENVI_GAME_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> env;
    for (std::string& e : environment) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), env.data()) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

}  // namespace zenvi::testing
