// URLOpen: opens a link, the game's store page or the maker's store page.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace zenvi::menu {

class URLOpen final : public platform::ComponentOf<URLOpen> {
  public:
    static constexpr std::string_view kClassName = "URLOpen";
    using ComponentOf::ComponentOf;

    // The store pages used when the player's settings name none.
    static constexpr std::string_view kGamePageLink =
        "https://play.google.com/store/apps/details?id=games.zenvi.puzzles";
    static constexpr std::string_view kMakerPageLink =
        "https://play.google.com/store/apps/developer?id=Zenvi+Games";

    // Bound to link buttons, which supply the link; a missing browser or store app changes nothing.
    void Open(std::string_view url);
    // The store page that lists the maker's apps.
    void PageDeveloper();
    // The game's own store page, where the player can rate it.
    void Rateus();
};

}  // namespace zenvi::menu
