// What the player is told when a picture file cannot be used, and the size checks every decoder shares. The
// decoders may run on worker threads, so they name the texts by id and whoever shows them says them.
#pragma once

#include <cstdint>
#include <string_view>

#include "own/picture_decode.h"
#include "text/text_ids.h"

namespace zenvi::own::decode {

inline constexpr std::string_view kEmptyFile = text::OwnDecodeEmpty;
inline constexpr std::string_view kNotAPicture = text::OwnDecodeNotPicture;
inline constexpr std::string_view kOtherFormat = text::OwnDecodeOtherFormat;
inline constexpr std::string_view kZeroSize = text::OwnDecodeZeroSize;
inline constexpr std::string_view kCutShort = text::OwnDecodeCutShort;
inline constexpr std::string_view kDamaged = text::OwnDecodeDamaged;
inline constexpr std::string_view kAnimated = text::OwnDecodeAnimated;
inline constexpr std::string_view kTooBig = text::OwnDecodeTooBig;
inline constexpr std::string_view kNoMemory = text::OwnDecodeNoMemory;

// The refusal of a header's size, or an empty message when the size may be decoded.
PlayerMessage sizeProblem(std::int64_t width, std::int64_t height);

// No picture, for the reason given: by id for the player, and in the default language for the log.
DecodeResult refused(PlayerMessage why);
inline DecodeResult refused(std::string_view id) { return refused(PlayerMessage{id, {}}); }

}  // namespace zenvi::own::decode
