// The player's collection of own pictures: the list kept in the saved state, the pictures on a shelf.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "own/crop_frame.h"
#include "own/folder_shelf.h"
#include "own/own_grid.h"
#include "own/picture_shelf.h"
#include "own/rgba_picture.h"
#include "own/stored_picture.h"
#include "platform/store.h"
#include "platform/text_catalog.h"

namespace zenvi::own {

struct OwnPictureEntry {
    int id = 0;
    OwnGrid grid = OwnGrid::Rotate3x3;
    CropFrame crop;          // where in the original it was cut, in its pixels
    std::string sourceName;  // the original's file name, for the card
};

// At most this many pictures are kept.
inline constexpr int kMaxOwnPictures = 100;

class PictureStore {
  public:
    struct Added {
        std::optional<int> id;
        std::string error;  // for the player, when nothing was added
    };
    struct Loaded {
        std::optional<RgbaPicture> picture;
        std::string error;  // for the player: the file is gone or broken, and the picture may be deleted
    };

    PictureStore(platform::SavedState& state, PictureShelf& shelf, PictureCodec codec = storedPictureCodec())
        : state_(state), shelf_(shelf), codec_(std::move(codec)) {}

    // Every picture, oldest first.
    std::vector<OwnPictureEntry> list() const;
    std::optional<OwnPictureEntry> entry(int id) const;
    // Keeps the picture cut for the grid (the grid's picture size) under a new id, never given before.
    // The errors are said in the catalogue's language; without one, in the game's default language.
    Added add(const RgbaPicture& gridPicture, OwnGrid grid, CropFrame crop, const std::string& sourceName,
              const platform::TextCatalog& words);
    Added add(const RgbaPicture& gridPicture, OwnGrid grid, CropFrame crop, const std::string& sourceName);
    Loaded load(int id, const platform::TextCatalog& words) const;
    Loaded load(int id) const;
    // Removes the picture's file, its entry and its records; true when none of them is left.
    bool remove(int id);

  private:
    std::string fileName(int id) const;

    platform::SavedState& state_;
    PictureShelf& shelf_;
    PictureCodec codec_;
};

}  // namespace zenvi::own
