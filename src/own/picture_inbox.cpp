// The picture inbox.
#include "own/picture_inbox.h"

namespace zenvi::own {

void PictureInbox::put(RgbaPicture picture, std::string sourceName) {
    picture_ = std::make_shared<const RgbaPicture>(std::move(picture));
    sourceName_ = std::move(sourceName);
}

void PictureInbox::clear() {
    picture_.reset();
    sourceName_.clear();
}

}  // namespace zenvi::own
