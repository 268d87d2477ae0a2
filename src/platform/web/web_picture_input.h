// Pictures from the page: a file input for images (on a phone it offers the gallery and the camera) and
// files dropped onto the page. The browser decodes them, turned as the file says, and hands over RGBA.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_catalog.h"

namespace zenvi::platform::web {

// One picture the page decoded, or why it could not: the player's words.
struct PagePicture {
    std::string name;  // the file's name
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel
    std::string error;               // set when there is no picture
};

// The most pixels the page decodes; a larger picture is refused before its pixels are read.
inline constexpr std::int64_t kMostPagePixels = 50'000'000;

class WebPictureInput {
  public:
    // Adds the hidden file input and listens for drops, for the game's lifetime; refusals are told in the texts'
    // language.
    explicit WebPictureInput(const TextCatalog& texts);
    // Opens the system's file chooser; only a press of the player's may (browsers refuse it otherwise).
    void choose();
    // The oldest picture or refusal that arrived since the last call, if any.
    std::optional<PagePicture> take();

  private:
    const TextCatalog& texts_;
};

}  // namespace zenvi::platform::web
