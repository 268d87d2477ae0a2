// The one picture waiting for the crop screen: put there by whatever brought it in (a file, a drop, the
// page).
#pragma once

#include <optional>
#include <string>

#include "own/rgba_picture.h"

namespace zenvi::own {

class PictureInbox {
  public:
    // Replaces any picture still waiting.
    void put(RgbaPicture picture, std::string sourceName);
    bool has() const { return picture_.has_value(); }
    // The waiting picture, or null.
    const RgbaPicture* peek() const { return picture_ ? &*picture_ : nullptr; }
    // The file name it came from ("" when none), for the card.
    const std::string& sourceName() const { return sourceName_; }
    void clear();

  private:
    std::optional<RgbaPicture> picture_;
    std::string sourceName_;
};

}  // namespace zenvi::own
