// The check's copy and the crop screen's view of a photo, made together.
#include "own/crop_copies.h"

#include "own/picture_texture.h"

namespace zenvi::own {

std::shared_ptr<const platform::Texture> cropViewOf(const RgbaPicture& photo, const CheckCopy& copy) {
    return fittedTextureOf(copy.picture.valid() ? copy.picture : photo, kCropViewWidth, kCropViewHeight);
}

CheckCopy cropCopiesOf(const RgbaPicture& photo) {
    CheckCopy copies = checkCopyOf(photo);
    copies.view = cropViewOf(photo, copies);
    return copies;
}

}  // namespace zenvi::own
