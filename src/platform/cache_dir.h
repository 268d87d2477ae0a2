// Where the game keeps what it can make again (generated pictures and sounds), from the environment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zenvi::platform {

// Everything the choice depends on; an absent value is std::nullopt.
struct CacheDirInputs {
    std::optional<std::string> envZenviCacheDir;  // ZENVI_CACHE_DIR
    std::optional<std::string> envXdgCacheHome;   // XDG_CACHE_HOME
    std::optional<std::string> envHome;           // HOME
};

// The folder, in order: ZENVI_CACHE_DIR, $XDG_CACHE_HOME/zenvi-puzzles (only when absolute),
// ~/.cache/zenvi-puzzles; nothing (no cache) when none is set. An empty value counts as unset.
std::optional<std::filesystem::path> resolveCacheDir(const CacheDirInputs& inputs);

// Fills the inputs from the process environment.
CacheDirInputs cacheDirInputsFromEnvironment();

}  // namespace zenvi::platform
