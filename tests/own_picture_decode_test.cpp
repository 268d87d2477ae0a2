// Decoding the player's picture files: the three formats, photos stored turned, and every kind of bad file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "own/picture_decode.h"
#include "own/picture_offer.h"
#include "text/language.h"
#include "own_picture_files.h"
#include "temp_dir.h"

namespace zenvi::own {
namespace {

using testing::Bytes;
using testing::Rgb;

// Pixels lie row by row, four bytes each, so (x, y) starts at (y * width + x) * 4. The point must
// be inside the picture, as nothing here checks it. Alpha is left out of the result.
Rgb colourAt(const RgbaPicture& picture, int x, int y) {
    const std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Near enough for JPEG's rounding, far from every other quarter's colour.
void expectColour(const RgbaPicture& picture, int x, int y, Rgb want, const std::string& where) {
    const Rgb got = colourAt(picture, x, y);
    // The three channel differences are added up and may come to 30. The two closest quarter
    // colours, green and blue, differ by 0 + 160 + 180 = 340, so a swapped quarter can't pass as
    // rounding.
    EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 30)
        << where << " at " << x << "," << y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b);
}

// The quarters' colours as seen: top left, top right, bottom left, bottom right.
void expectQuarters(const RgbaPicture& picture, Rgb tl, Rgb tr, Rgb bl, Rgb br, const std::string& what) {
    // Each sample is taken at the middle of its quarter, away from the borders where JPEG mixes
    // neighbouring colours. For 64 × 32 the points are (16, 8), (48, 8), (16, 24) and (48, 24).
    const int w = picture.width, h = picture.height;
    expectColour(picture, w / 4, h / 4, tl, what + " top left");
    expectColour(picture, 3 * w / 4, h / 4, tr, what + " top right");
    expectColour(picture, w / 4, 3 * h / 4, bl, what + " bottom left");
    expectColour(picture, 3 * w / 4, 3 * h / 4, br, what + " bottom right");
}

// Twice as wide as high, so a quarter turn shows in the size as well as in the colours.
const RgbaPicture kStored = testing::quarters(64, 32);

TEST(PictureDecode, EveryFormatGivesThePictureAsStored) {
    const struct {
        const char* format;
        Bytes bytes;
        bool exact;
    } cases[] = {{"PNG", testing::pngOf(kStored), true},
                 {"JPEG", testing::jpegOf(kStored), false},
                 {"WebP", testing::webpOf(kStored), true}};
    for (const auto& c : cases) {
        const DecodeResult result = decodePicture(c.bytes);
        ASSERT_TRUE(result.picture) << c.format << ": " << result.error;
        EXPECT_TRUE(result.error.empty());
        EXPECT_EQ(result.picture->width, 64) << c.format;
        EXPECT_EQ(result.picture->height, 32) << c.format;
        if (c.exact) {
            // PNG and lossless WebP must give back every byte. JPEG loses a little, so only the
            // colours of its quarters are compared, below.
            EXPECT_EQ(result.picture->pixels, kStored.pixels) << c.format;
        }
        expectQuarters(*result.picture, testing::kRed, testing::kGreen, testing::kBlue, testing::kWhite,
                       c.format);
    }
}

TEST(PictureDecode, AJpegIsTurnedAsItsExifOrientationSays) {
    using testing::kBlue, testing::kGreen, testing::kRed, testing::kWhite;
    // The sizes and colours are those expected after turning. For orientation 6 the stored picture
    // turns clockwise: its bottom left, blue, comes to the top left, its top left, red, to the top
    // right, and 64 × 32 becomes 32 × 64. Both byte orders appear among the cases, since EXIF
    // allows either.
    const struct {
        int orientation;
        bool bigEndian;
        int width, height;
        Rgb tl, tr, bl, br;
    } cases[] = {
        {1, true, 64, 32, kRed, kGreen, kBlue, kWhite},
        {3, false, 64, 32, kWhite, kBlue, kGreen, kRed},  // half round
        {6, true, 32, 64, kBlue, kRed, kWhite, kGreen},   // a phone held upright: turned clockwise to show
        {8, false, 32, 64, kGreen, kWhite, kRed, kBlue},  // turned anticlockwise to show
        {2, true, 64, 32, kGreen, kRed, kWhite, kBlue},   // mirrored
        {5, false, 32, 64, kRed, kBlue, kGreen, kWhite},  // mirrored along the diagonal
        {9, true, 64, 32, kRed, kGreen, kBlue, kWhite},   // no such orientation: as stored
    };
    for (const auto& c : cases) {
        const std::string what = "orientation " + std::to_string(c.orientation);
        const DecodeResult result = decodePicture(testing::jpegOf(kStored, c.orientation, c.bigEndian));
        ASSERT_TRUE(result.picture) << what << ": " << result.error;
        EXPECT_EQ(result.picture->width, c.width) << what;
        EXPECT_EQ(result.picture->height, c.height) << what;
        expectQuarters(*result.picture, c.tl, c.tr, c.bl, c.br, what);
    }
}

// Keeps the first bytes only; keep must not be more than the size.
Bytes cut(const Bytes& bytes, std::size_t keep) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
}

// A PNG header stating a size: the signature and a whole IHDR chunk, nothing after it.
Bytes pngHeaderOf(std::uint32_t width, std::uint32_t height) {
    // Starts from a real 4 × 4 PNG and changes nothing but the stated size. The pixel data and the
    // header's checksum still belong to the small picture, so this suits only cases refused for
    // their size.
    Bytes b = testing::pngOf(testing::quarters(4, 4));
    // Width begins at byte 16, after the 8-byte signature and the chunk's length and type, and
    // height at byte 20. Both are big-endian: 10000 is written as 00 00 27 10.
    for (int i = 0; i < 4; ++i) {
        b[16 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        b[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return b;
}

// A JPEG whose frame header states that size.
Bytes jpegStating(std::uint16_t width, std::uint16_t height) {
    Bytes b = testing::jpegOf(testing::quarters(16, 16));
    // Looks for the first baseline (C0) or progressive (C2) frame marker, starting after the two
    // bytes that open every JPEG. The bound i + 9 keeps the furthest write, at i + 8, inside the
    // data.
    for (std::size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
            // After the marker come two bytes of length and one of precision, so height is at i +
            // 5 and width at i + 7. JPEG states the height first.
            b[i + 5] = static_cast<std::uint8_t>(height >> 8), b[i + 6] = static_cast<std::uint8_t>(height);
            b[i + 7] = static_cast<std::uint8_t>(width >> 8), b[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    return b;
}

// An extended WebP header stating a canvas of that size.
Bytes webpStating(std::uint32_t width, std::uint32_t height) {
    // The RIFF size, 22, counts what follows it: 4 for "WEBP", 8 for the chunk's header and 10 for
    // its contents. Those contents are four bytes of flags and reserved space, then the two sides
    // added below.
    Bytes b = {'R', 'I', 'F', 'F', 22, 0, 0, 0, 'W', 'E', 'B', 'P',
               'V', 'P', '8', 'X', 10, 0, 0, 0, 0,   0,   0,   0};
    // WebP stores each side less one, in three little-endian bytes: 16000 becomes 15999, written
    // 7F 3E 00. A side of 0 would wrap round, so both must be at least 1.
    for (const std::uint32_t side : {width - 1, height - 1})
        for (int i = 0; i < 3; ++i) b.push_back(static_cast<std::uint8_t>(side >> (8 * i)));
    return b;
}

TEST(PictureDecode, BadFilesAreRefusedWithTheReason) {
    const Bytes png = testing::pngOf(kStored);
    const Bytes jpeg = testing::jpegOf(kStored);
    const Bytes webp = testing::webpOf(kStored);
    const std::string text = "Не картинка, а просто текст.";
    // says is a piece of the expected message, not all of it. 8000 × 7000 is 56 megapixels, just
    // over the limit, while 65000 × 65000 is 4,225,000,000 pixels, more than a signed 32-bit count
    // can hold. The PNG cut at 20 bytes has its width but not its height.
    const struct {
        const char* what;
        Bytes bytes;
        const char* says;
    } cases[] = {
        {"empty", {}, "пуст"},
        {"text", Bytes(text.begin(), text.end()), "не картинка"},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "не читает"},
        {"PNG cut short", cut(png, png.size() / 2), "обрезан"},
        {"JPEG cut short", cut(jpeg, jpeg.size() / 2), "обрезан"},
        {"WebP cut short", cut(webp, webp.size() / 2), "обрезан"},
        {"PNG cut in its header", cut(png, 20), "обрезан"},
        {"PNG of 10000 × 10000", pngHeaderOf(10000, 10000), "50 мегапикселей"},
        {"PNG of 8000 × 7000", pngHeaderOf(8000, 7000), "50 мегапикселей"},
        {"JPEG of 65000 × 65000", jpegStating(65000, 65000), "50 мегапикселей"},
        {"WebP of 16000 × 16000", webpStating(16000, 16000), "50 мегапикселей"},
        {"PNG of width 0", pngHeaderOf(0, 10), "нулевой размер"},
        {"JPEG of height 0", jpegStating(16, 0), "нулевой размер"},
    };
    for (const auto& c : cases) {
        const DecodeResult result = decodePicture(c.bytes);
        EXPECT_FALSE(result.picture) << c.what;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(PictureDecode, FilesAreReadSafely) {
    const testing::TempDir dir("zenvi-own-decode");
    const Bytes png = testing::pngOf(kStored);
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before it is decoded.
    std::ofstream(dir.path() / "photo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const DecodeResult good = decodePictureFile(dir.path() / "photo.png");
    ASSERT_TRUE(good.picture) << good.error;
    EXPECT_EQ(good.picture->pixels, kStored.pixels);

    // Opening a pipe for reading normally waits for a writer, and there is none here. The decoder
    // has to see that it isn't a regular file without getting stuck, or this test would hang.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.png").c_str(), 0600), 0);
    const struct {
        const char* name;
        const char* says;
    } refusals[] = {{"missing.png", "не найден"}, {".", "папка"}, {"pipe.png", "не файл"}};
    for (const auto& r : refusals) {
        const DecodeResult result = decodePictureFile(dir.path() / r.name);
        EXPECT_FALSE(result.picture) << r.name;
        EXPECT_NE(result.error.find(r.says), std::string::npos) << r.name << ": " << result.error;
    }
}

// The decoders know no catalogue: their refusal keeps its text's id and arguments, and the offer says it in
// the player's language, the file named.
TEST(PictureDecode, ARefusalIsSaidInThePlayersLanguage) {
    // This catalogue is separate from the decoder: it is handed only to the offer, which turns the
    // refusal into English.
    platform::TextCatalog english;
    text::speak(english, text::Language::English);
    const testing::TempDir dir("zenvi-own-decode-english");
    // 90 megapixels with unequal sides, so the message also shows that width is named before
    // height.
    const Bytes huge = pngHeaderOf(10000, 9000);
    std::ofstream(dir.path() / "huge.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    PictureInbox inbox;
    const struct {
        const char* name;
        const char* says;
    } cases[] = {{"missing.png", "“missing.png”: File not found: missing.png."},
                 {"huge.png", "“huge.png”: The picture is too big (10000×9000): 50 megapixels at most."}};
    for (const auto& c : cases)
        EXPECT_EQ(offerPicture(dir.path() / c.name, inbox, decodePictureFile, english).problem, c.says);
    // With no catalogue given, the same refusal comes out in Russian, with Russian quotation
    // marks.
    EXPECT_EQ(offerPicture(dir.path() / "missing.png", inbox, decodePictureFile).problem,
              "«missing.png»: Файл не найден: missing.png.");
}

}  // namespace
}  // namespace zenvi::own
