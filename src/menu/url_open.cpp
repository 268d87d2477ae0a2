// Links opened in the system: the store pages come from the settings, else the game's defaults.
#include "menu/url_open.h"

#include <string>

#include "platform/engine.h"

namespace zenvi::menu {

namespace {

std::string_view orDefault(const std::string& configured, std::string_view fallback) {
    return configured.empty() ? fallback : std::string_view(configured);
}

}  // namespace

void URLOpen::Open(std::string_view url) { engine().services().linkOpener->open(url); }

void URLOpen::PageDeveloper() { Open(orDefault(engine().services().storeLinks.makerPage, kMakerPageLink)); }

void URLOpen::Rateus() { Open(orDefault(engine().services().storeLinks.gamePage, kGamePageLink)); }

}  // namespace zenvi::menu
