// The crop frame over a photo: its default, moving and zooming within the picture, and the scaled cut.
#include <gtest/gtest.h>

#include "own/crop_frame.h"
#include "own_picture_files.h"

namespace zenvi::own {
namespace {

// The tolerance of 0.01 forgives float rounding, and a NaN fails too, since no comparison with it
// holds.
void expectFrame(CropFrame got, CropFrame want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

// The frame takes the full width or the full height, whichever runs out first, and splits the rest
// evenly. With a 2:1 grid, 4000 × 3000 allows 4000 × 2000 and leaves (3000 - 2000) / 2 = 500
// above.
TEST(CropFrame, TheDefaultIsTheLargestFrameOfTheGridsShapeCentred) {
    const struct {
        int w, h;
        OwnGrid grid;
        CropFrame want;
    } cases[] = {
        {4000, 3000, OwnGrid::Rotate3x3, {500, 0, 3000, 3000}},  // landscape photo, square grid
        {3000, 4000, OwnGrid::Swap4x4, {0, 500, 3000, 3000}},    // portrait photo, square grid
        {4000, 3000, OwnGrid::Rotate6x3, {0, 500, 4000, 2000}},  // 2:1 grid on a 4:3 photo
        {1000, 200, OwnGrid::Swap8x4, {300, 0, 400, 200}},       // a panorama
        {900, 540, OwnGrid::Jigsaw5x3, {0, 0, 900, 540}},        // exactly the grid's shape
        {0, 100, OwnGrid::Rotate2x2, {0, 0, 0, 0}},              // nothing to frame
    };
    for (const auto& c : cases)
        expectFrame(largestCentredCrop(c.w, c.h, c.grid), c.want,
                    std::to_string(c.w) + "x" + std::to_string(c.h) + " " + std::string(gridInfo(c.grid).id));
}

TEST(CropFrame, PanningStopsAtThePicturesEdges) {
    const CropFrame frame{500, 500, 1000, 1000};
    // The corner may run from 0 to the picture's size less the frame's: 4000 - 1000 = 3000 across,
    // 3000 - 1000 = 2000 down. In the NaN row dy is a usable 5, yet y must stay 500: one bad
    // number drops the whole move.
    const struct {
        float dx, dy;
        CropFrame want;
    } cases[] = {
        {100, -200, {600, 300, 1000, 1000}},
        {-9000, 0, {0, 500, 1000, 1000}},
        {9000, 9000, {3000, 2000, 1000, 1000}},
        {std::numeric_limits<float>::quiet_NaN(), 5, frame},  // a broken gesture moves nothing
    };
    for (const auto& c : cases)
        expectFrame(panCrop(frame, c.dx, c.dy, 4000, 3000), c.want,
                    std::to_string(c.dx) + "," + std::to_string(c.dy));
}

TEST(CropFrame, ZoomingKeepsThePointUnderTheFingersTheAspectAndTheLimits) {
    const CropFrame frame{1000, 500, 2000, 1000};  // 2:1 on a 4000 × 3000 photo
    // The size is divided by the factor and the point keeps its share of the frame: factor 2 about
    // (2000, 1000) puts the corner at 2000 - 1000 / 2 = 1500 and 1000 - 500 / 2 = 750. At a limit
    // the rule holds for the size reached: 192 × 96 starts at 2000 - 96 = 1904.
    const struct {
        float factor, aboutX, aboutY;
        CropFrame want;
        const char* what;
    } cases[] = {
        {2, 2000, 1000, {1500, 750, 1000, 500}, "in about the centre"},
        {2, 1000, 500, {1000, 500, 1000, 500}, "in about the top left corner, which stays put"},
        {0.5f, 2000, 1000, {0, 0, 4000, 2000}, "out as far as the picture goes, then pushed inside"},
        {0.01f, 2000, 1000, {0, 0, 4000, 2000}, "out beyond the picture: the largest frame"},
        {1000, 2000, 1000, {1904, 952, 192, 96}, "in beyond the smallest frame"},
        {0, 2000, 1000, frame, "a factor of zero changes nothing"},
    };
    for (const auto& c : cases) {
        const CropFrame zoomed = zoomCrop(frame, c.factor, c.aboutX, c.aboutY, 4000, 3000);
        expectFrame(zoomed, c.want, c.what);
        // Stricter than the sides' own tolerance: 192 × 96.009 would pass expectFrame, but its
        // ratio of 1.9998 fails here.
        EXPECT_NEAR(zoomed.width / zoomed.height, 2.0f, 1e-4f) << c.what;
    }
}

// Rows of colours from the top: a picture whose every pixel tells where it came from.
RgbaPicture columnsAndRows(int width, int height) {
    RgbaPicture p = blankPicture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // The casts keep the low byte, so column 300 is stored as 44 and places 256 apart look
            // alike.
            px[0] = static_cast<std::uint8_t>(x), px[1] = static_cast<std::uint8_t>(y), px[2] = 0,
            px[3] = 255;
        }
    return p;
}

// Nothing checks the range, so a test must be sure of the picture's size first. c runs from 0 to
// 3, with alpha last.
int channel(const RgbaPicture& p, int x, int y, int c) {
    return p.pixels[(static_cast<std::size_t>(y) * p.width + x) * 4 + c];
}

TEST(CropFrame, TheCutIsTheFramedPartAreaAveragedToTheGridsSize) {
    // 1800 × 1080 framed whole onto the jigsaw's 900 × 540: each pixel averages a 2 × 2 block.
    const RgbaPicture source = columnsAndRows(1800, 1080);
    const RgbaPicture half = cropAndScale(source, {0, 0, 1800, 1080}, OwnGrid::Jigsaw5x3);
    ASSERT_EQ(half.width, 900);
    ASSERT_EQ(half.height, 540);
    // x = 2i and 2i + 1 (mod 256) average to 2i + 0.5, rounded away from zero.
    EXPECT_EQ(channel(half, 10, 0, 0), 21);
    // Green follows the rows: source rows 20 and 21 average to 20.5, again 21. With the axes
    // swapped this would be 1.
    EXPECT_EQ(channel(half, 0, 10, 1), 21);
    EXPECT_EQ(channel(half, 0, 0, 3), 255);

    // A frame at (100, 50) of the grid's own size copies exactly.
    const RgbaPicture same = cropAndScale(source, {100, 50, 900, 540}, OwnGrid::Jigsaw5x3);
    EXPECT_EQ(channel(same, 0, 0, 0), 100);
    EXPECT_EQ(channel(same, 0, 0, 1), 50);
    EXPECT_EQ(channel(same, 7, 3, 0), 107);
    EXPECT_EQ(channel(same, 7, 3, 1), 53);
}

TEST(CropFrame, AWildFrameNeverReadsOutsideThePicture) {
    const RgbaPicture source = testing::quarters(90, 54);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting NaN or 1e30f to int is undefined in C++, so such frames must be limited while
    // their numbers are still floats.
    for (const CropFrame frame :
         {CropFrame{nan, 0, 90, 54}, CropFrame{0, 0, 1e30f, 1e30f}, CropFrame{-1e30f, 5, 10, 6},
          CropFrame{500, 500, 90, 54}, CropFrame{0, 0, -90, 54}}) {
        const RgbaPicture cut = cropAndScale(source, frame, OwnGrid::Jigsaw5x3);
        EXPECT_TRUE(cut.valid());
        EXPECT_EQ(cut.width, 900);
    }
}

TEST(CropFrame, TransparencyIsLaidOverWhite) {
    RgbaPicture source = testing::quarters(90, 54);
    // Only the alpha bytes, at 3, 7, 11 and so on, are cleared. The colours stay beneath, so a cut
    // that merely dropped alpha would show them.
    for (std::size_t i = 3; i < source.pixels.size(); i += 4) source.pixels[i] = 0;
    const RgbaPicture cut = cropAndScale(source, {0, 0, 90, 54}, OwnGrid::Jigsaw5x3);
    for (const int c : {0, 1, 2, 3}) EXPECT_EQ(channel(cut, 450, 270, c), 255) << c;
}

}  // namespace
}  // namespace zenvi::own
