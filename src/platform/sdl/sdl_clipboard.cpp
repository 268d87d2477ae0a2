#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

#include <string>

namespace zenvi::platform::sdl {

void SdlClipboard::setText(std::string_view text) {
    const std::string copy(text);  // SDL wants the text ended by a NUL
    if (SDL_SetClipboardText(copy.c_str()) != 0) log_.error(std::string("The clipboard refused the text: ") + SDL_GetError());
}

}  // namespace zenvi::platform::sdl
