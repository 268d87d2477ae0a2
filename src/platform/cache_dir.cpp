// Resolving the cache folder, by the same rules as the data folder.
#include "platform/cache_dir.h"

#include "platform/data_dir.h"

namespace zenvi::platform {

std::optional<std::filesystem::path> resolveCacheDir(const CacheDirInputs& inputs) {
    if (const auto dir = nonEmptyPath(inputs.envZenviCacheDir)) return *dir;
    // A relative XDG_CACHE_HOME is invalid by the XDG rules and must be ignored.
    if (const auto xdg = nonEmptyPath(inputs.envXdgCacheHome); xdg && xdg->is_absolute()) return *xdg / "zenvi-puzzles";
    if (const auto home = nonEmptyPath(inputs.envHome)) return *home / ".cache" / "zenvi-puzzles";
    return std::nullopt;
}

CacheDirInputs cacheDirInputsFromEnvironment() {
    return {environmentVariable("ZENVI_CACHE_DIR"), environmentVariable("XDG_CACHE_HOME"), environmentVariable("HOME")};
}

}  // namespace zenvi::platform
