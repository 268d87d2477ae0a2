// A catalogue that speaks the game's Russian, for tests of services that show texts of their own.
#pragma once

#include "platform/text_catalog.h"
#include "text/language.h"

namespace zenvi::testing {

inline platform::TextCatalog catalogueIn(text::Language language) {
    platform::TextCatalog catalogue;
    text::speak(catalogue, language);
    return catalogue;
}

inline platform::TextCatalog russianCatalogue() { return catalogueIn(text::Language::Russian); }

}  // namespace zenvi::testing
