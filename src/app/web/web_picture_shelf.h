// The browser's shelf of the player's pictures: files in the page's IndexedDB.
#pragma once

#include "own/picture_store.h"
#include "platform/web/indexed_db_files.h"

namespace zenvi::app {

class WebPictureShelf final : public own::PictureShelf {
  public:
    std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override { return files_.read(name); }
    // Kept for the visit even when IndexedDB is not there to keep it longer.
    bool write(const std::string& name, std::span<const std::uint8_t> bytes) override {
        files_.write(name, bytes);
        return true;
    }
    bool remove(const std::string& name) override {
        files_.remove(name);
        return true;
    }
    std::vector<std::string> names() const override { return files_.names(); }

  private:
    platform::web::IndexedDbFiles files_;
};

}  // namespace zenvi::app
