// Reading stored best times: one record, and the total of a list of records as the pack screens show it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/store.h"

namespace zenvi::puzzle {

// The best time under the record key, in seconds; 0.0 while the puzzle has never been finished.
float recordedTime(const platform::SavedState& store, std::string_view recordKey);

// The times added in list order in single precision, from 0.0.
float sumTimes(std::span<const float> times);

// The records under the keys added in key order; absent keys add 0.0.
float totalRecordedTime(const platform::SavedState& store, std::span<const std::string> recordKeys);

}  // namespace zenvi::puzzle
