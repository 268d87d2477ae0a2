// Best-time reads: the store's default of 0.0 stands for a puzzle not finished yet.
#include "puzzle/best_times.h"

#include <vector>

namespace zenvi::puzzle {

float recordedTime(const platform::SavedState& store, std::string_view recordKey) {
    return store.getFloat(recordKey, 0.0f);
}

float sumTimes(std::span<const float> times) {
    float total = 0.0f;
    for (const float time : times) total += time;
    return total;
}

float totalRecordedTime(const platform::SavedState& store, std::span<const std::string> recordKeys) {
    std::vector<float> times;
    times.reserve(recordKeys.size());
    for (const std::string& key : recordKeys) times.push_back(recordedTime(store, key));
    return sumTimes(times);
}

}  // namespace zenvi::puzzle
