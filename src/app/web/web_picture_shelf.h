// The browser's shelf of the player's pictures: files in the page's IndexedDB.
#pragma once

#include <algorithm>

#include "own/picture_shelf.h"
#include "platform/web/indexed_db_files.h"

namespace zenvi::app {

class WebPictureShelf final : public own::PictureShelf {
  public:
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override {
        if (!own::validShelfName(name)) return std::nullopt;
        std::optional<std::vector<std::uint8_t>> bytes = files_.read(std::string(name));
        if (bytes && bytes->size() > own::kMaxShelfFileBytes) return std::nullopt;
        return bytes;
    }
    // Kept for the visit even when IndexedDB is not there to keep it longer.
    bool write(std::string_view name, std::span<const std::uint8_t> bytes, std::string* reason) override {
        if (!own::validShelfName(name)) {
            if (reason != nullptr) *reason = "not a picture's file name";
            return false;
        }
        files_.write(std::string(name), bytes);
        return true;
    }
    bool remove(std::string_view name) override {
        if (own::validShelfName(name)) files_.remove(std::string(name));
        return true;
    }
    std::vector<std::string> names() const override {
        std::vector<std::string> found = files_.names();
        std::sort(found.begin(), found.end());
        return found;
    }

  private:
    platform::web::IndexedDbFiles files_;
};

}  // namespace zenvi::app
