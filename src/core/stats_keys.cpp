// The statistics' keys built from a grid, a pack or a day slot.
#include "core/stats_keys.h"

namespace zenvi::core::keys::stats {
namespace {

// Builds an owned string, so the key outlives both views; the part is appended unchecked, "x2"
// after "Stat.b." giving "Stat.b.x2".
std::string named(std::string_view prefix, std::string_view part) {
    std::string key(prefix);
    key += part;
    return key;
}

}  // namespace

std::string gridFinishesKey(std::string_view grid) {
    return named("Stat.n.", grid);
}
std::string gridTimedKey(std::string_view grid) {
    return named("Stat.c.", grid);
}
std::string gridSecondsKey(std::string_view grid) {
    return named("Stat.t.", grid);
}
std::string gridBestKey(std::string_view grid) {
    return named("Stat.b.", grid);
}
std::string packFinishesKey(int pack) {
    return named("Stat.p.", std::to_string(pack));
}
std::string doneKey(std::string_view puzzleName) {
    return named("Stat.done.", puzzleName);
}
// Takes a slot already reduced modulo 90: day 20000 is slot 20, hence "Stat.d.20".
std::string daySlotKey(int slot) {
    return named("Stat.d.", std::to_string(slot));
}
// Needs the same slot as daySlotKey, whose stored day tells which day this count belongs to.
std::string dayFinishesKey(int slot) {
    return named("Stat.s.", std::to_string(slot));
}

}  // namespace zenvi::core::keys::stats
