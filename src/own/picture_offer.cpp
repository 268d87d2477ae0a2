// Offering a picture file to the collection.
#include "own/picture_offer.h"

#include <utility>

namespace zenvi::own {

Offered offerPicture(const std::filesystem::path& file, PictureInbox& inbox, const PictureDecoder& decode) {
    DecodeResult decoded = decode ? decode(file) : DecodeResult{};
    const std::string name = file.filename().string();
    if (!decoded.picture) {
        const std::string reason = decoded.error.empty() ? std::string("это не картинка.") : decoded.error;
        return {false, "«" + name + "»: " + reason};
    }
    inbox.put(std::move(*decoded.picture), name);
    return {true, {}};
}

}  // namespace zenvi::own
