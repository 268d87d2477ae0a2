// A picture file offered to the player's collection: decoded, and on success left in the inbox for the
// crop screen; on failure one sentence for the player that names the file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "own/picture_decode.h"
#include "own/picture_inbox.h"
#include "platform/text_catalog.h"

namespace zenvi::own {

using PictureDecoder = std::function<DecodeResult(const std::filesystem::path&)>;

struct Offered {
    bool accepted = false;
    std::string problem;  // "«name.jpg»: why", when refused
};

// Why the decoder gave no picture, in the catalogue's language.
std::string refusalIn(const platform::TextCatalog& words, const DecodeResult& decoded);

// A good picture replaces whatever waited in the inbox; a bad one leaves the inbox as it was. The problem
// is said in the catalogue's language; without one, in the game's default language.
Offered offerPicture(const std::filesystem::path& file, PictureInbox& inbox, const PictureDecoder& decode,
                     const platform::TextCatalog& words);
Offered offerPicture(const std::filesystem::path& file, PictureInbox& inbox, const PictureDecoder& decode);
// The same for a file decoded already (on another thread), with the crop screen's copy when one was made.
Offered offerDecoded(const std::filesystem::path& file, DecodeResult decoded, PictureInbox& inbox,
                     const platform::TextCatalog& words, std::shared_ptr<const CheckCopy> checkCopy = nullptr);

}  // namespace zenvi::own
