// Each language's table of texts by id.
#pragma once

#include <span>

#include "platform/text_catalog.h"
#include "text/text_ids.h"

namespace zenvi::text {

std::span<const platform::TextEntry> russianTexts();
std::span<const platform::TextEntry> englishTexts();

}  // namespace zenvi::text
