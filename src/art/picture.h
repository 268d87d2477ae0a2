// The game's puzzle pictures, painted from their names: fourteen themes, one per pack.
#pragma once

#include <string_view>

#include "platform/texture.h"

namespace zenvi::art {

// Width:height of the picture a puzzle key or scene name shows.
struct PictureShape {
    int across;
    int down;
    friend bool operator==(PictureShape, PictureShape) = default;
};  // 1:1 square, 2:1 wide, 5:3 jigsaw
PictureShape pictureShapeOf(std::string_view name);
// Paints the picture of a name at the given size. Same name and size, same pixels, on every machine.
// A side below 1, or a picture too large to hold (a side past 16384 or more than 64 million pixels),
// gives an empty texture.
platform::Texture paintPicture(std::string_view name, int width, int height);
// The pack (1..14) whose theme a name uses.
int themeOf(std::string_view name);

}  // namespace zenvi::art
