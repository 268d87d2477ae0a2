// The result card as a player shares it: the end menu's button makes a PNG of 1080 × 1350 pixels in the player's
// pictures, holding the picture, the game's name, the words and the stars, on a portrait screen and a landscape
// one alike, and no frame the player sees ever shows the card over the end menu.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "platform/png.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/software_renderer.h"
#include "puzzle/move_counter.h"
#include "scenes/result_card.h"
#include "screen_audit_game.h"

namespace zenvi::testing {
namespace {

using platform::Pixel;
using platform::Texture;

// Rows from the card's foot, as the texture keeps them; the card's centre is at (540, 675).
constexpr int kCentreX = scenes::kResultCardWidth / 2;
constexpr int kCentreY = scenes::kResultCardHeight / 2;

bool near(Pixel p, int r, int g, int b, int tolerance = 24) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// How many pixels of a band of rows around `y` (card rows from the centre) come close to the colour.
int countNear(const Texture& card, int y, int halfHeight, int r, int g, int b) {
    int count = 0;
    for (int row = kCentreY + y - halfHeight; row <= kCentreY + y + halfHeight; ++row)
        for (int x = 0; x < card.width(); ++x) count += near(card.at(x, row), r, g, b) ? 1 : 0;
    return count;
}

// Looks at each frame's draw list once it is drawn and notes the frames that drew any part of the card.
class CardWatcher final : public platform::ComponentOf<CardWatcher> {
  public:
    static constexpr std::string_view kClassName = "CardWatcher";
    CardWatcher(platform::SceneObject& owner, const platform::SoftwareRenderer& renderer,
                const platform::SceneObject& card)
        : ComponentOf(owner), renderer_(&renderer), card_(&card) {}

    int framesSeen = 0;
    int framesShowingCard = 0;

    platform::Routine watch() {
        for (;;) {
            co_await platform::WaitEndOfFrame{};
            ++framesSeen;
            if (drewTheCard()) ++framesShowingCard;
        }
    }

  private:
    bool drewTheCard() const {
        for (const platform::DrawItem& item : renderer_->lastDrawList())
            for (const platform::SceneObject* o = item.source; o != nullptr; o = o->parent())
                if (o == card_) return true;
        return false;
    }
    const platform::SoftwareRenderer* renderer_;
    const platform::SceneObject* card_;
};

bool gold(Pixel p) { return p.r > 220 && p.g > 140 && p.g < 230 && p.b < 110; }

struct SharedCard : ::testing::TestWithParam<std::string> {};

TEST_P(SharedCard, HoldsThePictureTheNameTheWordsAndTheStarsEarned) {
    audit::AuditedGame game;
    game.open(GetParam());
    game.wait(4.0f);
    game.solveGrid();
    game.wait(6.0f);  // the award is paid and the menu takes presses
    const puzzle::MoveCounter* const counter = puzzle::moveCounterOf(game.engine().scene());
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->stars, 3);
    const platform::SceneObject* const canvas = game.engine().scene().find("ResultCardCanvas");
    ASSERT_NE(canvas, nullptr);
    const auto* const card = canvas->getComponent<scenes::ResultCard>();
    ASSERT_NE(card, nullptr);
    const platform::SceneObject* const cardRoot = game.engine().scene().findIncludingInactive("ResultCard");
    ASSERT_NE(cardRoot, nullptr);
    auto& watcher =
        game.engine().scene().createObject("Watcher").addComponent<CardWatcher>(game.renderer(), *cardRoot);
    watcher.startRoutine(watcher.watch());
    game.tap("Canvas/MenuEnd/Panel/ShareResult");
    game.frames(4);
    ASSERT_FALSE(card->lastCardPath.empty()) << "the card was kept in the pictures";
    EXPECT_GE(watcher.framesSeen, 7);
    EXPECT_EQ(watcher.framesShowingCard, 0) << "the card is drawn offscreen, never over the end menu";
    EXPECT_FALSE(cardRoot->activeInHierarchy()) << "the card stays hidden";

    std::string error;
    const auto png = platform::readPng(card->lastCardPath, &error);
    ASSERT_TRUE(png) << error;
    ASSERT_EQ(png->width(), scenes::kResultCardWidth);
    ASSERT_EQ(png->height(), scenes::kResultCardHeight);

    // The picture: many colours where it lies, where the panel alone would have one.
    std::set<std::uint32_t> colours;
    for (int y = 100; y < 200; y += 4)
        for (int x = kCentreX - 200; x < kCentreX + 200; x += 4) {
            const Pixel p = png->at(x, kCentreY + y);
            colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 200u) << "the finished picture";
    // The words: the game's name in dark teal at the top, the time and
    // the moves in the text's colour below the picture, on the warm panel.
    EXPECT_GT(countNear(*png, 535, 40, 0x11, 0x6A, 0x60), 2000) << "the game's name";
    EXPECT_GT(countNear(*png, -340, 30, 0x2D, 0x31, 0x42), 800) << "the time";
    EXPECT_GT(countNear(*png, -430, 25, 0x2D, 0x31, 0x42), 400) << "the moves";
    EXPECT_GT(countNear(*png, -430, 25, 0xFF, 0xF9, 0xF0), 20000) << "the panel behind the words";
    // Three stars filled: gold at each star's middle.
    for (const int x : {kCentreX - 144, kCentreX, kCentreX + 144})
        EXPECT_TRUE(gold(png->at(x, kCentreY - 535))) << "the star at " << x;
}

// The card sits centred across a portrait screen as wide as itself and a wider landscape one.
INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, SharedCard, ::testing::Values("1-1x2", "1-1x8H"));

}  // namespace
}  // namespace zenvi::testing
