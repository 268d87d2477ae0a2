// Time texts: the minutes by integer division, the seconds by fmod, rounded half away from zero.
#include "puzzle/time_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace zenvi::puzzle {
namespace {

// The parts of a time before formatting. A time that is not a number shows as zero, and one too
// large for the minutes saturates, so a damaged record never gets as far as an undefined conversion.
struct TimeParts {
    std::int32_t minutes = 0;
    float secondsOfMinute = 0.0f;
};

TimeParts splitTime(float seconds) {
    if (!std::isfinite(seconds)) return {};
    constexpr float kIntLimit = 2147483520.0f;  // the largest float below 2^31
    const float clamped = std::fmax(-kIntLimit, std::fmin(seconds, kIntLimit));
    const auto whole = static_cast<std::int32_t>(clamped);  // truncates toward zero
    return {whole / 60, std::fmod(clamped, 60.0f)};
}

// The seconds scaled by 10^decimals and rounded to a whole number, half away from zero. The product
// is taken in double, where multiplying a float by 10 is exact, so the halfway test sees the float's
// own value and not one rounded once more.
std::int64_t roundedUnits(float secondsOfMinute, int decimals) {
    double scaled = static_cast<double>(secondsOfMinute);
    for (int i = 0; i < decimals; ++i) scaled *= 10.0;
    return static_cast<std::int64_t>(std::round(scaled));
}

std::string joinTime(std::int32_t minutes, std::int64_t units, int decimals) {
    std::string text = std::to_string(minutes) + ":";
    if (units < 0) text += "-";
    const std::int64_t magnitude = std::llabs(units);
    if (decimals == 0) return text + std::to_string(magnitude);
    return text + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::string formatTime(float seconds, int decimals) {
    const TimeParts parts = splitTime(seconds);
    return joinTime(parts.minutes, roundedUnits(parts.secondsOfMinute, decimals), decimals);
}

}  // namespace

std::string clockText(float seconds) {
    return formatTime(seconds, 0);
}

std::string clockTextTenths(float seconds) {
    return formatTime(seconds, 1);
}

float nextClockTextChange(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) return seconds;
    const float halfStep = std::floor(seconds + 0.5f) + 0.5f;
    const float minute = (std::floor(seconds / 60.0f) + 1.0f) * 60.0f;
    return std::fmin(halfStep, minute);
}

}  // namespace zenvi::puzzle
