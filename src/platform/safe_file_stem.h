// File names made from the game's own texts, safe on any system and in any browser's downloads.
#pragma once

#include <string>
#include <string_view>

namespace zenvi::platform {

// The name as a file name stem that cannot leave a folder or hide: ASCII letters, digits, '-' and '_'
// are kept, every other byte becomes '_', the result is cut to 64 characters, and a result that is
// empty or all '_' becomes "Zenvi_Puzzles".
std::string safeFileStem(std::string_view name);

// The local time as screenshot names carry it, e.g. "20261223-040506".
std::string screenshotTimestampNow();

}  // namespace zenvi::platform
