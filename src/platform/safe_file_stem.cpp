// File names made from the game's own texts.
#include "platform/safe_file_stem.h"

#include <cstdio>
#include <ctime>

#include <algorithm>

namespace zenvi::platform {
namespace {

constexpr const char* kFallbackStem = "Zenvi_Puzzles";
constexpr std::size_t kMaxStemLength = 64;

bool isKept(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::string safeFileStem(std::string_view name) {
    std::string stem(name.substr(0, kMaxStemLength));
    std::replace_if(stem.begin(), stem.end(), [](char c) { return !isKept(c); }, '_');
    const bool blank = std::all_of(stem.begin(), stem.end(), [](char c) { return c == '_'; });
    return blank ? kFallbackStem : stem;
}

std::string screenshotTimestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Written field by field: strftime brings the C library's whole calendar formatting into the page.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

}  // namespace zenvi::platform
