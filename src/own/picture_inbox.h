// The one picture waiting for the crop screen: put there by whatever brought it in (a file, a drop, the
// page).
#pragma once

#include <memory>
#include <string>

#include "own/check_copy.h"
#include "own/rgba_picture.h"

namespace zenvi::own {

class PictureInbox {
  public:
    // Replaces any picture still waiting, with the crop screen's copy of it when that was made already.
    void put(RgbaPicture picture, std::string sourceName, std::shared_ptr<const CheckCopy> checkCopy = nullptr);
    bool has() const { return picture_ != nullptr; }
    // The waiting picture, or null.
    const RgbaPicture* peek() const { return picture_.get(); }
    // The same, kept alive for whoever holds it after the inbox has moved on (a check on another thread).
    std::shared_ptr<const RgbaPicture> share() const { return picture_; }
    // The file name it came from ("" when none), for the card.
    const std::string& sourceName() const { return sourceName_; }
    // The crop screen's copy of the waiting picture, when whoever brought it made one; else none.
    std::shared_ptr<const CheckCopy> checkCopy() const { return checkCopy_; }
    void clear();

  private:
    std::shared_ptr<const RgbaPicture> picture_;
    std::shared_ptr<const CheckCopy> checkCopy_;
    std::string sourceName_;
};

}  // namespace zenvi::own
