// zenvi-art: paints the game's pictures and icons to PNG files, one by name or a contact sheet of every pack.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/app_icon.h"
#include "art/icons.h"
#include "art/picture.h"
#include "art/star_svg.h"
#include "platform/colour_vision.h"
#include "platform/frame_scaler.h"
#include "platform/png.h"
#include "scenes/style.h"

namespace {

using zenvi::platform::Pixel;
using zenvi::platform::Texture;

// Each run does one job, chosen in main by the first argument together with the number of
// arguments. Handlers that take the argument vector find the mode word in args[0] and their
// operands from args[1] on, and they index it freely because main has already tested its length.
// Images are built in memory as textures whose rows run from the bottom up, and leave through
// save; the SVG star is written as text instead. The exit status is 0 for success, 1 for a file
// that could not be read or written and 2 for a request that makes no sense.
constexpr std::string_view kUsage =
    "Usage: zenvi-art contact-sheet OUT.png\n"
    "  or:  zenvi-art picture NAME WIDTH HEIGHT OUT.png\n"
    "  or:  zenvi-art strip OUT.png HEIGHT IN.png...\n"
    "  or:  zenvi-art icon NAME SIZE OUT.png\n"
    "  or:  zenvi-art star-svg OUT.svg\n"
    "  or:  zenvi-art icon-row OUT.png IN.png...\n"
    "  or:  zenvi-art app-icon SIZE OUT.png [--maskable]\n"
    "  or:  zenvi-art seen-as VISION IN.png OUT.png\n";

constexpr std::string_view kModes =
    "Paints the pictures and icons of Zenvi Puzzles to files, the same bytes on every machine.\n"
    "\n"
    "  contact-sheet  the first puzzle of every pack on one sheet\n"
    "  picture        one puzzle's picture by its level name, e.g. 3-5x2, at WIDTH x HEIGHT pixels\n"
    "  strip          screenshots side by side, each shrunk to HEIGHT pixels\n"
    "  icon           one of the game's icons (star, coin, play, ...) at SIZE x SIZE pixels\n"
    "  star-svg       the game's star as a scalable picture\n"
    "  icon-row       icons at their own sizes side by side, on a dark and a light band\n"
    "  app-icon       the home-screen icon: the star on the game's blue ground, SIZE x SIZE pixels;\n"
    "                 --maskable: the ground to the edges, the star within a launcher's mask\n"
    "  seen-as        a screen as protanopia, deuteranopia or tritanopia sees it\n"
    "\n"
    "  --help         print this text and exit\n"
    "  --version      print the version and exit\n";

constexpr int kCell = 240;
// Strips and icon rows use this margin too, so changing it moves more than the contact sheet.
constexpr int kGap = 6;
// Columns times rows is also the number of packs the contact sheet asks for, 14 here, so the grid
// has to change along with the packs it should show.
constexpr int kColumns = 7;
constexpr int kRows = 2;

// The whole text must be the number: "64px" parses as 64 but stops short of the end and is
// refused. A number too large for an int comes back as an error, and "-5" or "0" fails the range
// test.
std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > 16384) return std::nullopt;
    return value;
}

// Overwrites the sheet's pixels, alpha included, without blending. Nothing is clipped here, so
// callers size the sheet to hold the picture at this lower-left corner.
void copyInto(Texture& sheet, const Texture& picture, int left, int bottom) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) sheet.set(left + x, bottom + y, picture.at(x, y));
}

// Pack 1 at the top left, reading order; each cell shows the pack's first 2×2 puzzle.
Texture contactSheet() {
    // One gap more than there are cells each way, for the outer margins: 7 * 240 + 8 * 6 = 1728
    // wide and 2 * 240 + 3 * 6 = 498 high.
    Texture sheet(kColumns * kCell + (kColumns + 1) * kGap, kRows * kCell + (kRows + 1) * kGap);
    for (auto& pixel : sheet.pixels()) pixel = Pixel{24, 26, 34, 255};
    for (int pack = 1; pack <= kColumns * kRows; ++pack) {
        const int column = (pack - 1) % kColumns;
        const int rowFromTop = (pack - 1) / kColumns;
        const int left = kGap + column * (kCell + kGap);
        // Rows are counted from the top but the texture from the bottom, hence the reversal: pack
        // 1 gets bottom 6 + 1 * 246 = 252, and pack 8, first of the second row, gets 6.
        const int bottom = kGap + (kRows - 1 - rowFromTop) * (kCell + kGap);
        copyInto(sheet, zenvi::art::paintPicture(std::to_string(pack) + "-1x2", kCell, kCell), left, bottom);
    }
    return sheet;
}

// The result is an exit status, which handlers pass straight back to main.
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
    // Both sides can be in range while their product is still refused; the painter then answers
    // with an empty texture, reported as a bad request before any file is touched.
    if (picture.empty()) {
        std::cerr << "zenvi-art: " << *width << "x" << *height << " is too many pixels for one picture\n";
        return 2;
    }
    return save(args[4], picture);
}

// The picture shrunk (area-averaged) or grown to the height, keeping its proportions.
Texture scaledToHeight(const Texture& picture, int height) {
    // A 1920x1080 screen at height 360 asks for a width of 1920 * 360 / 1080 = 640. The division
    // rounds down, so a very narrow picture could reach 0; the max keeps it at one pixel. From
    // here on the box's own sizes are used, not the requested ones.
    const zenvi::platform::Letterbox box = zenvi::platform::fitLetterbox(
        picture.width(), picture.height(), std::max(1, picture.width() * height / picture.height()), height);
    std::vector<std::uint32_t> words(static_cast<std::size_t>(box.width) * box.height);
    zenvi::platform::OutputPixels out{words.data(), box.width, box.height, box.width};
    zenvi::platform::scaleIntoOutput(picture, {0, 0, picture.width(), picture.height()}, box, out);
    Texture scaled(box.width, box.height);
    for (int row = 0; row < box.height; ++row)  // output rows run from the top, texture rows from the bottom
        for (int x = 0; x < box.width; ++x) {
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x00FF8040
            // becomes 255, 128, 64. The top byte is ignored and the pixel made opaque.
            const std::uint32_t word = words[static_cast<std::size_t>(row) * box.width + x];
            scaled.set(x, box.height - 1 - row,
                       Pixel{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                             static_cast<std::uint8_t>(word), 255});
        }
    return scaled;
}

// Every input is read and scaled before the sheet is made, so one unreadable screenshot ends the
// run with no output written.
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
    // The leading gap is counted once and each screen brings its own trailing one: two screens 640
    // wide give 6 + 646 + 646 = 1298. The placing loop below steps by the same amounts.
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

// The match is exact and case-sensitive, and an icon left out of kAllIcons cannot be asked for by
// name.
std::optional<zenvi::art::Icon> iconNamed(std::string_view name) {
    for (const zenvi::art::Icon icon : zenvi::art::kAllIcons)
        if (zenvi::art::iconName(icon) == name) return icon;
    return std::nullopt;
}

int paintIconFile(const std::vector<std::string>& args) {
    const auto icon = iconNamed(args[1]);
    if (!icon) {
        std::cerr << "zenvi-art: no icon is called " << args[1] << "; the icons are:";
        for (const zenvi::art::Icon each : zenvi::art::kAllIcons) std::cerr << " " << zenvi::art::iconName(each);
        std::cerr << "\n";
        return 2;
    }
    const auto size = parseSide(args[2]);
    // paintIcon returns an empty texture above 4096, so a size that does not parse and one such as
    // 5000, which parseSide accepts, both end in the message below.
    const Texture texture = size ? zenvi::art::paintIcon(*icon, *size) : Texture{};
    if (texture.empty()) {
        std::cerr << "zenvi-art: SIZE must be a whole number from 1 to 4096\n";
        return 2;
    }
    return save(args[3], texture);
}

int writeStarSvg(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << zenvi::art::starSvg();
    // Closing before the test flushes the buffered text, so a disk that fills at the last moment
    // is noticed. A failed open shows here as well, because the stream stays in its failed state.
    out.close();
    if (!out) {
        std::cerr << "zenvi-art: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

// `top` over `under`, both straight alpha; the band behind is opaque, so the result is too.
Pixel over(Pixel top, Pixel under) {
    // Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 over 24 gives
    // (25600 + 3048 + 127) / 255 = 112. Alpha 0 returns the lower colour unchanged and 255 the
    // upper one.
    const auto mixChannel = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * top.a + b * (255 - top.a) + 127) / 255);
    };
    return Pixel{mixChannel(top.r, under.r), mixChannel(top.g, under.g), mixChannel(top.b, under.b), 255};
}

// Each icon at its own size, bottoms on one line, once on a dark band (below) and once on a light one (above),
// so a glance shows how every size reads on either kind of panel.
int iconRow(const std::vector<std::string>& args) {
    std::vector<Texture> icons;
    int width = kGap, tallest = 0;
    for (std::size_t i = 2; i < args.size(); ++i) {
        std::string error;
        std::optional<Texture> icon = zenvi::platform::readPng(args[i], &error);
        if (!icon || icon->empty()) {
            std::cerr << "zenvi-art: cannot read " << args[i] << ": " << error << "\n";
            return 1;
        }
        width += icon->width() + kGap;
        tallest = std::max(tallest, icon->height());
        // The size is taken above because the move may leave the icon without its pixels.
        icons.push_back(std::move(*icon));
    }
    // Icons 16 and 64 pixels high give a band of 64 + 12 = 76 and a sheet 152 high.
    const int band = tallest + 2 * kGap;
    Texture sheet(width, 2 * band);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.set(x, y, y < band ? Pixel{24, 26, 34, 255} : Pixel{236, 238, 242, 255});
    int left = kGap;
    for (const Texture& icon : icons) {
        // Both copies share the same left edge; with a band of 76 their bottoms are at 6 and 82.
        // They are blended, not copied, so clear parts of an icon show the band.
        for (const int bottom : {kGap, band + kGap})
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    sheet.set(left + x, bottom + y, over(icon.at(x, y), sheet.at(left + x, bottom + y)));
        left += icon.width() + kGap;
    }
    return save(args[1], sheet);
}

// The star on the game's own blue ground, as the menu shows it, from the deep blue at the foot.
int appIcon(const std::vector<std::string>& args) {
    const auto size = parseSide(args[1]);
    // The limit is tested here because parseSide lets through up to 16384, while paintAppIcon
    // gives an empty texture above 4096.
    if (!size || *size > 4096) {
        std::cerr << "zenvi-art: SIZE must be a whole number from 1 to 4096\n";
        return 2;
    }
    // main admits three or four arguments, so a fourth can only be the option; any other word
    // there is refused rather than ignored.
    const bool maskable = args.size() == 4;
    if (maskable && args[3] != "--maskable") {
        std::cerr << "zenvi-art: unknown option " << args[3] << "\n" << kUsage;
        return 2;
    }
    namespace palette = zenvi::scenes::palette;
    return save(args[2], zenvi::art::paintAppIcon(*size, maskable ? zenvi::art::AppIconShape::Maskable
                                                                   : zenvi::art::AppIconShape::Rounded,
                                                  palette::backgroundDeep, palette::background));
}

int seenAs(const std::vector<std::string>& args) {
    std::optional<zenvi::platform::ColourVision> vision;
    for (const auto kind : zenvi::platform::kColourVisions)
        if (args[1] == zenvi::platform::colourVisionName(kind)) vision = kind;
    if (!vision) {
        // The names are written out by hand, so a new entry in kColourVisions needs adding here
        // and in the help text.
        std::cerr << "zenvi-art: VISION must be protanopia, deuteranopia or tritanopia\n";
        return 2;
    }
    std::string error;
    std::optional<Texture> screen = zenvi::platform::readPng(args[2], &error);
    if (!screen || screen->empty()) {
        std::cerr << "zenvi-art: cannot read " << args[2] << ": " << error << "\n";
        return 1;
    }
    // The screen is changed in place, and that same texture is then saved.
    zenvi::platform::simulateColourVision(*screen, *vision);
    return save(args[3], *screen);
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name is dropped, so the counts below include the mode word: "icon star 64"
    // has three arguments where icon needs four, and falls through to the usage text.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "contact-sheet") return save(args[1], contactSheet());
    if (args.size() == 5 && args[0] == "picture") return paintOne(args);
    // A minimum of four guarantees at least one input picture; icon-row gets the same guarantee
    // from three, having no height.
    if (args.size() >= 4 && args[0] == "strip") return strip(args);
    if (args.size() == 4 && args[0] == "icon") return paintIconFile(args);
    if (args.size() == 2 && args[0] == "star-svg") return writeStarSvg(args[1]);
    if (args.size() >= 3 && args[0] == "icon-row") return iconRow(args);
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << kUsage << "\n" << kModes;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "zenvi-art (Zenvi Puzzles) " << ZENVI_VERSION << "\n";
        return 0;
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == "app-icon") return appIcon(args);
    if (args.size() == 4 && args[0] == "seen-as") return seenAs(args);
    // Asking for help prints to standard output and succeeds; reaching this point is an error, so
    // the text goes to standard error.
    std::cerr << kUsage;
    return 2;
}
