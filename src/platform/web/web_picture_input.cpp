// The page's file input and drop target. createImageBitmap decodes off the page's thread and applies the
// file's orientation; a canvas gives the pixels, which wait in a queue until the game takes them.
#include "platform/web/web_picture_input.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/platform_texts.h"

namespace zenvi::platform::web {
namespace {

EM_JS(void, zenvi_pictures_listen, (double mostPixels), {
    const z = (Module.zenvi = Module.zenvi || {});
    z.pictureQueue = [];
    const refuse = (name, error) => z.pictureQueue.push({name: name, error: error});
    const decode = (file) => {
        if (!file) return;
        if (file.type && !file.type.startsWith("image/")) return refuse(file.name, "not-a-picture");
        createImageBitmap(file, {imageOrientation: "from-image"}).then((bitmap) => {
            const w = bitmap.width, h = bitmap.height;
            if (!w || !h) return refuse(file.name, "no-pixels");
            if (w * h > mostPixels) return refuse(file.name, "too-large");
            const canvas = document.createElement("canvas");
            canvas.width = w;
            canvas.height = h;
            const context = canvas.getContext("2d", {willReadFrequently: true});
            context.drawImage(bitmap, 0, 0);
            if (bitmap.close) bitmap.close();
            z.pictureQueue.push({name: file.name, width: w, height: h, pixels: context.getImageData(0, 0, w, h).data});
        }).catch(() => refuse(file.name, "unreadable"));
    };
    const input = document.createElement("input");
    input.type = "file";
    input.accept = "image/*";
    input.id = "zenvi-picture";
    input.style.display = "none";
    input.addEventListener("change", () => {
        if (input.files && input.files.length) decode(input.files[0]);
        input.value = "";
    });
    document.body.appendChild(input);
    z.choosePicture = () => input.click();
    document.addEventListener("dragover", (e) => e.preventDefault());
    document.addEventListener("drop", (e) => {
        e.preventDefault();
        const files = e.dataTransfer && e.dataTransfer.files;
        if (files && files.length) decode(files[0]);
    });
});

EM_JS(void, zenvi_pictures_choose, (), { Module.zenvi.choosePicture(); });

// 0: nothing waiting; 1: a picture (its size written); 2: a refusal.
EM_JS(int, zenvi_pictures_peek, (int* width, int* height), {
    const e = Module.zenvi.pictureQueue[0];
    if (!e) return 0;
    if (e.error) return 2;
    HEAP32[width >> 2] = e.width;
    HEAP32[height >> 2] = e.height;
    return 1;
});

// Copies the waiting picture's pixels (when `into` is not null), takes it off the queue and returns its
// name, or its refusal's reason after a newline.
EM_JS(char*, zenvi_pictures_take, (std::uint8_t* into), {
    const e = Module.zenvi.pictureQueue.shift();
    if (into && e.pixels) HEAPU8.set(e.pixels, into);
    const text = e.error ? e.name + "\n" + e.error : e.name;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// The id of the player's words for a refusal's reason; a reason the page does not give reads as unreadable.
std::string_view refusalText(std::string_view reason) {
    if (reason == "not-a-picture") return kPictureNotAPicture;
    if (reason == "no-pixels") return kPictureNoPixels;
    if (reason == "too-large") return kPictureTooLarge;
    return kPictureUnreadable;
}

std::string takeText(std::uint8_t* into) {
    char* const raw = zenvi_pictures_take(into);
    std::string text(raw);
    std::free(raw);
    return text;
}

}  // namespace

WebPictureInput::WebPictureInput(const TextCatalog& texts) : texts_(texts) { zenvi_pictures_listen(static_cast<double>(kMostPagePixels)); }

void WebPictureInput::choose() { zenvi_pictures_choose(); }

std::optional<PagePicture> WebPictureInput::take() {
    int width = 0, height = 0;
    const int kind = zenvi_pictures_peek(&width, &height);
    if (kind == 0) return std::nullopt;
    PagePicture picture;
    if (kind == 2) {
        const std::string text = takeText(nullptr);
        const std::size_t newline = text.find('\n');
        picture.name = text.substr(0, newline);
        const std::string reason = newline == std::string::npos ? text : text.substr(newline + 1);
        picture.error = texts_.text(refusalText(reason));
        return picture;
    }
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    picture.name = takeText(picture.rgba.data());
    return picture;
}

}  // namespace zenvi::platform::web
