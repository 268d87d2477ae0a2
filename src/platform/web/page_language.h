// The page's side of the game's language: the browser's preferred languages, and the page's own words and
// language marks kept in step with the language the game speaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_catalog.h"

namespace zenvi::platform::web {

// navigator.languages, most preferred first; navigator.language alone where the list is missing or empty.
std::vector<std::string> browserLanguages();

// Marks the page as written in the catalogue's language (<html lang>, the canvas and the live region) and
// gives the canvas's label and the turn-the-phone hint their words in it.
void showPageLanguage(const TextCatalog& texts);

// Follows the catalogue: shows the page's language again whenever the catalogue speaks another one.
class PageLanguage {
  public:
    explicit PageLanguage(const TextCatalog& texts) : texts_(texts) {}
    // Cheap when nothing changed: one comparison of language codes.
    void follow();

  private:
    const TextCatalog& texts_;
    std::string shown_;
};

}  // namespace zenvi::platform::web
