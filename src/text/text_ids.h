// The stable ids of every text a player reads; each language's table (russian.cpp, english.cpp) gives every
// one of them a text. An id names a text's role, never its words, so a new wording keeps the id.
#pragma once

#include <string_view>

namespace zenvi::text {

#define ZENVI_TEXT(name) inline constexpr std::string_view name = #name;
#include "text/text_ids.def"
#undef ZENVI_TEXT

// Every id, for the tests that check both tables.
inline constexpr std::string_view kAllTextIds[] = {
#define ZENVI_TEXT(name) name,
#include "text/text_ids.def"
#undef ZENVI_TEXT
};

}  // namespace zenvi::text
