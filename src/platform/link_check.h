// The check every link passes before any backend opens it.
#pragma once

#include <string_view>

namespace zenvi::platform {

// True for an http:// or https:// link (scheme in any case) with a host, and with no control character,
// space or other whitespace anywhere. Everything else is refused: other schemes, "https://#", an
// empty text, a text that merely contains a link, and so anything that starts with '-'.
bool isOpenableLink(std::string_view link);

}  // namespace zenvi::platform
