// The tolerant win rule for own pictures.
#include "puzzle/win_tolerance.h"

#include <cmath>

#include "puzzle/quarter_turn.h"

namespace zenvi::puzzle {
namespace {

// Quarter turns are composed by float products, so a tile turned three times lies a rounding away from
// 270°; anything further from a quarter is a tile mid-turn.
constexpr float kQuarterSlack = 1e-3f;
constexpr float kHalfPi = 1.57079632679f;

}  // namespace

std::optional<int> quarterTurnsOf(platform::Quat orientation) {
    if (isUpright(orientation)) return 0;
    if (std::fabs(orientation.x) > kQuarterSlack || std::fabs(orientation.y) > kQuarterSlack)
        return std::nullopt;
    const float angle = 2.0f * std::atan2(orientation.z, orientation.w);
    const float quarters = angle / kHalfPi;
    const float nearest = std::round(quarters);
    if (std::fabs(quarters - nearest) > kQuarterSlack) return std::nullopt;
    return ((static_cast<int>(nearest) % 4) + 4) % 4;
}

bool countsUpright(const WinTolerance* tolerance, std::size_t tile, platform::Quat orientation) {
    if (isUpright(orientation)) return true;
    if (tolerance == nullptr || tile >= tolerance->uprightTurns.size()) return false;
    const std::optional<int> turns = quarterTurnsOf(orientation);
    return turns && tolerance->uprightTurns[tile][static_cast<std::size_t>(*turns)];
}

bool countsHome(const WinTolerance* tolerance, std::size_t tile, std::size_t slot) {
    if (tile == slot) return true;
    if (tolerance == nullptr) return false;
    const std::vector<int>& classes = tolerance->lookalikeClass;
    return tile < classes.size() && slot < classes.size() && classes[tile] == classes[slot];
}

}  // namespace zenvi::puzzle
