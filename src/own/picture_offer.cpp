// Offering a picture file to the collection.
#include "own/picture_offer.h"

#include <utility>

#include "text/default_words.h"
#include "text/text_ids.h"

namespace zenvi::own {

// Turns a decode result into either a filled inbox or a refusal sentence. Both offerPicture forms
// end in offerDecoded, which touches the inbox only once it has seen a picture. The reason is the
// refusal's catalogue words if set, else the decoder's error text, else a general sentence.
std::string refusalIn(const platform::TextCatalog& words, const DecodeResult& decoded) {
    if (!decoded.refusal.empty()) return wordsOf(words, decoded.refusal);
    if (!decoded.error.empty()) return decoded.error;
    return std::string(words.text(text::OwnOfferNotPicture));
}

Offered offerPicture(const std::filesystem::path& file, PictureInbox& inbox, const PictureDecoder& decode,
                     const platform::TextCatalog& words) {
    // Calling an empty std::function throws, so without a decoder a default DecodeResult takes the
    // place of its answer.
    return offerDecoded(file, decode ? decode(file) : DecodeResult{}, inbox, words);
}

Offered offerDecoded(const std::filesystem::path& file, DecodeResult decoded, PictureInbox& inbox,
                     const platform::TextCatalog& words, std::shared_ptr<const CheckCopy> checkCopy) {
    const std::string name = file.filename().string();
    if (!decoded.picture)
        return {false, words.format(text::OwnOfferRefused, {{"name", name}, {"reason", refusalIn(words, decoded)}})};
    inbox.put(std::move(*decoded.picture), name, std::move(checkCopy));
    return {true, {}};
}

Offered offerPicture(const std::filesystem::path& file, PictureInbox& inbox, const PictureDecoder& decode) {
    return offerPicture(file, inbox, decode, text::defaultWords());
}

}  // namespace zenvi::own
