// The browser's stored-picture codec: the page has no PNG codec of the game's, so pictures are kept raw.
#include "own/stored_picture.h"

namespace zenvi::own {

PictureCodec storedPictureCodec() {
    return rawPictureCodec();
}

}  // namespace zenvi::own
