// Outside text made safe to show inside one log line.
#pragma once

#include <string>
#include <string_view>

namespace zenvi::platform {

// The text in double quotes, with quotes and backslashes escaped, controls as \n, \t, \r or \xNN,
// C1 controls and marks that reorder text as \uNNNN, and bytes that are not UTF-8 as \xNN, so a line
// can never be split or rewritten by what it quotes. Other UTF-8 passes through.
std::string quotedForLog(std::string_view text);

}  // namespace zenvi::platform
