// The generated assets kept between visits in the page's IndexedDB: nothing is read before the game starts;
// `fetch` reads what a scene will ask for in the background (a fade or an end menu's warning gives it the
// time), and a load takes it from there. Entries are checked as the file cache's are; the database holds at
// most `maxBytes`, the least recently used going first. Without IndexedDB (a private window, a quota
// refused) the game makes everything as it would without a cache, and says so once in the console.
#pragma once

#include <cstdint>
#include <string>

#include "platform/kept_store.h"

namespace zenvi::platform::web {

class IndexedDbCache final : public KeptStore {
  public:
    IndexedDbCache(const std::string& database, std::uint64_t maxBytes);

    std::optional<std::vector<std::uint8_t>> load(std::string_view key) const override;
    bool store(std::string_view key, std::span<const std::uint8_t> blob) override;
    bool holds(std::string_view key) const override;
    void fetch(const std::vector<std::string>& keys) override;
    bool fetchesAhead() const override { return true; }
    bool fetching() const override;
};

}  // namespace zenvi::platform::web
