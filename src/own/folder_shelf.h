// The desktop's shelf: the pictures/ folder of the data folder, written whole or not at all.
#pragma once

#include <filesystem>

#include "own/picture_shelf.h"

namespace zenvi::own {

// Names are confined to the folder (see validShelfName); links, folders and devices standing at a name are
// never read or written through. The folder is made on the first write.
class FolderShelf final : public PictureShelf {
  public:
    explicit FolderShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override;
    bool write(std::string_view name, std::span<const std::uint8_t> bytes, std::string* reason) override;
    bool remove(std::string_view name) override;
    std::vector<std::string> names() const override;

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace zenvi::own
