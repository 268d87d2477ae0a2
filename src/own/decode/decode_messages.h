// What the player is told when a picture file cannot be used, and the size checks every decoder shares.
#pragma once

#include <cstdint>
#include <string>

#include "own/picture_decode.h"

namespace zenvi::own::decode {

inline constexpr const char* kEmptyFile = "Файл пуст — в нём нет картинки.";
inline constexpr const char* kNotAPicture = "Это не картинка: подойдут файлы PNG, JPEG и WebP.";
inline constexpr const char* kOtherFormat = "Такие картинки игра не читает: подойдут PNG, JPEG и WebP.";
inline constexpr const char* kZeroSize = "У картинки нулевой размер — в ней нечего собирать.";
inline constexpr const char* kCutShort = "Файл картинки обрезан — видимо, он скопирован не до конца.";
inline constexpr const char* kDamaged = "Файл картинки повреждён — его не прочитать.";
inline constexpr const char* kAnimated = "Это анимация — для пазла нужна обычная картинка.";
inline constexpr const char* kTooBig = "Картинка слишком большая: можно не больше 50 мегапикселей.";
inline constexpr const char* kNoMemory = "Для этой картинки не хватило памяти.";

// The refusal of a header's size, or "" when the size may be decoded.
std::string sizeProblem(std::int64_t width, std::int64_t height);

inline DecodeResult refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace zenvi::own::decode
