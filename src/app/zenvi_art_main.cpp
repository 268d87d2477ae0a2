// zenvi-art: paints the game's pictures to PNG files, one by name or a contact sheet of every pack.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/picture.h"
#include "platform/colour_vision.h"
#include "platform/frame_scaler.h"
#include "platform/png.h"

namespace {

using zenvi::platform::Pixel;
using zenvi::platform::Texture;

constexpr std::string_view kUsage =
    "usage: zenvi-art contact-sheet OUT.png\n"
    "       zenvi-art picture NAME WIDTH HEIGHT OUT.png\n"
    "       zenvi-art strip OUT.png HEIGHT IN.png...   (screens side by side, each shrunk to HEIGHT)\n"
    "       zenvi-art seen-as VISION IN.png OUT.png   (a screen as protanopia, deuteranopia or tritanopia sees it)\n";

constexpr int kCell = 240;
constexpr int kGap = 6;
constexpr int kColumns = 7;
constexpr int kRows = 2;

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > 16384) return std::nullopt;
    return value;
}

void copyInto(Texture& sheet, const Texture& picture, int left, int bottom) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) sheet.set(left + x, bottom + y, picture.at(x, y));
}

// Pack 1 at the top left, reading order; each cell shows the pack's first 2×2 puzzle.
Texture contactSheet() {
    Texture sheet(kColumns * kCell + (kColumns + 1) * kGap, kRows * kCell + (kRows + 1) * kGap);
    for (auto& pixel : sheet.pixels()) pixel = Pixel{24, 26, 34, 255};
    for (int pack = 1; pack <= kColumns * kRows; ++pack) {
        const int column = (pack - 1) % kColumns;
        const int rowFromTop = (pack - 1) / kColumns;
        const int left = kGap + column * (kCell + kGap);
        const int bottom = kGap + (kRows - 1 - rowFromTop) * (kCell + kGap);
        copyInto(sheet, zenvi::art::paintPicture(std::to_string(pack) + "-1x2", kCell, kCell), left, bottom);
    }
    return sheet;
}

int save(const std::string& path, const Texture& texture) {
    std::string error;
    if (!zenvi::platform::writePng(path, texture, &error)) {
        std::cerr << "zenvi-art: cannot write " << path << ": " << error << "\n";
        return 1;
    }
    return 0;
}

int paintOne(const std::vector<std::string>& args) {
    const auto width = parseSide(args[2]);
    const auto height = parseSide(args[3]);
    if (!width || !height) {
        std::cerr << "zenvi-art: WIDTH and HEIGHT must be whole numbers from 1 to 16384\n";
        return 2;
    }
    const Texture picture = zenvi::art::paintPicture(args[1], *width, *height);
    if (picture.empty()) {
        std::cerr << "zenvi-art: " << *width << "x" << *height << " is too many pixels for one picture\n";
        return 2;
    }
    return save(args[4], picture);
}

// The picture shrunk (area-averaged) or grown to the height, keeping its proportions.
Texture scaledToHeight(const Texture& picture, int height) {
    const zenvi::platform::Letterbox box = zenvi::platform::fitLetterbox(
        picture.width(), picture.height(), std::max(1, picture.width() * height / picture.height()), height);
    std::vector<std::uint32_t> words(static_cast<std::size_t>(box.width) * box.height);
    zenvi::platform::OutputPixels out{words.data(), box.width, box.height, box.width};
    zenvi::platform::scaleIntoOutput(picture, {0, 0, picture.width(), picture.height()}, box, out);
    Texture scaled(box.width, box.height);
    for (int row = 0; row < box.height; ++row)  // output rows run from the top, texture rows from the bottom
        for (int x = 0; x < box.width; ++x) {
            const std::uint32_t word = words[static_cast<std::size_t>(row) * box.width + x];
            scaled.set(x, box.height - 1 - row,
                       Pixel{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                             static_cast<std::uint8_t>(word), 255});
        }
    return scaled;
}

int strip(const std::vector<std::string>& args) {
    const auto height = parseSide(args[2]);
    if (!height) {
        std::cerr << "zenvi-art: HEIGHT must be a whole number from 1 to 16384\n";
        return 2;
    }
    std::vector<Texture> screens;
    for (std::size_t i = 3; i < args.size(); ++i) {
        std::string error;
        std::optional<Texture> screen = zenvi::platform::readPng(args[i], &error);
        if (!screen || screen->empty()) {
            std::cerr << "zenvi-art: cannot read " << args[i] << ": " << error << "\n";
            return 1;
        }
        screens.push_back(scaledToHeight(*screen, *height));
    }
    int width = kGap;
    for (const Texture& screen : screens) width += screen.width() + kGap;
    Texture sheet(width, *height + 2 * kGap);
    for (auto& pixel : sheet.pixels()) pixel = Pixel{24, 26, 34, 255};
    int left = kGap;
    for (const Texture& screen : screens) {
        copyInto(sheet, screen, left, kGap);
        left += screen.width() + kGap;
    }
    return save(args[1], sheet);
}

int seenAs(const std::vector<std::string>& args) {
    std::optional<zenvi::platform::ColourVision> vision;
    for (const auto kind : zenvi::platform::kColourVisions)
        if (args[1] == zenvi::platform::colourVisionName(kind)) vision = kind;
    if (!vision) {
        std::cerr << "zenvi-art: VISION must be protanopia, deuteranopia or tritanopia\n";
        return 2;
    }
    std::string error;
    std::optional<Texture> screen = zenvi::platform::readPng(args[2], &error);
    if (!screen || screen->empty()) {
        std::cerr << "zenvi-art: cannot read " << args[2] << ": " << error << "\n";
        return 1;
    }
    zenvi::platform::simulateColourVision(*screen, *vision);
    return save(args[3], *screen);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "contact-sheet") return save(args[1], contactSheet());
    if (args.size() == 5 && args[0] == "picture") return paintOne(args);
    if (args.size() >= 4 && args[0] == "strip") return strip(args);
    if (args.size() == 4 && args[0] == "seen-as") return seenAs(args);
    std::cerr << kUsage;
    return 2;
}
