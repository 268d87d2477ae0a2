// The one step the best-time displays share: read a record once and write it into a text.
#pragma once

#include <string>
#include <string_view>

#include "platform/store.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {

using TimeFormat = std::string (*)(float seconds);

// Shows the record under the key in that format; without a display there is nothing to show.
void showRecordedTime(const platform::SavedState& store, std::string_view recordKey, platform::Text* display,
                      TimeFormat format);

}  // namespace zenvi::puzzle
