// The picture inbox.
#include "own/picture_inbox.h"

namespace zenvi::own {

// Keeps one waiting picture as shared read-only data, so replacing or clearing it drops only the
// inbox's own references and leaves earlier share() holders theirs.
void PictureInbox::put(RgbaPicture picture, std::string sourceName, std::shared_ptr<const CheckCopy> checkCopy) {
    picture_ = std::make_shared<const RgbaPicture>(std::move(picture));
    checkCopy_ = std::move(checkCopy);
    sourceName_ = std::move(sourceName);
}

void PictureInbox::clear() {
    picture_.reset();
    checkCopy_.reset();
    sourceName_.clear();
}

}  // namespace zenvi::own
