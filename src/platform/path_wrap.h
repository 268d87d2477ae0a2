// Breaking a message that holds file paths into lines that fit, without ever cutting a path.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zenvi::platform {

// The text with "\n" put in so that every line is at most maxWidth wide by the measure: at spaces first;
// a word too wide for a line (a path) is broken after its "/"s, and a piece between two "/"s that is
// still too wide, between its characters. Every character of the text stays, in order.
std::string wrapKeepingPaths(std::string_view text, float maxWidth, const std::function<int(std::string_view)>& measure);

}  // namespace zenvi::platform
