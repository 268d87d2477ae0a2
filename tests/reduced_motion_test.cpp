// Reduced motion in the game's scenes: the showcase picker's strip is at its card at once, and the finish
// clip's band of light becomes a glow over the whole picture; without the option both still move.
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets.h"
#include "screen_audit_game.h"

namespace zenvi::testing {
namespace {

using audit::AuditedGame;

float stripX(AuditedGame& game) { return game.driver().object("Canvas/Strip")->transform().localPosition().x; }

TEST(ReducedMotionScenes, ThePickerIsAtItsCardAtOnce) {
    for (const bool reduced : {false, true}) {
        AuditedGame game;
        game.engine().store().setInt("ReducedMotion", reduced ? 1 : 0);
        game.open("Showcase");
        game.wait(0.5f);
        const float before = stripX(game);
        game.tap("Canvas/Next");  // three frames
        const float soon = stripX(game);
        game.wait(2.0f);
        const float settled = stripX(game);
        EXPECT_NE(settled, before);
        if (reduced) {
            EXPECT_EQ(soon, settled) << "no glide with reduced motion";
        } else {
            EXPECT_NE(soon, settled) << "the strip glides without it";
        }
        EXPECT_EQ(game.engine().store().getInt("ShowcaseCard", -1), 1) << "the card settled on is kept either way";
    }
}

TEST(ReducedMotionScenes, TheFinishClipGlowsInsteadOfSweeping) {
    for (const bool reduced : {false, true}) {
        AuditedGame game;
        game.engine().store().setInt("ReducedMotion", reduced ? 1 : 0);
        game.open("1GameEasy");
        game.wait(4.0f);
        game.solveGrid();
        game.wait(1.5f);
        const platform::SceneObject* const light = game.driver().object("Canvas/VideoClip/Picture/Light");
        const platform::SceneObject* const picture = game.driver().object("Canvas/VideoClip/Picture");
        ASSERT_TRUE(light && picture);
        const float lightWidth = light->getComponent<platform::Image>()->size.x;
        const float pictureWidth = picture->getComponent<platform::Image>()->size.x;
        EXPECT_EQ(lightWidth == pictureWidth, reduced);
        EXPECT_EQ(light->transform().localPosition().x == 0.0f, reduced) << "the band moves only without the option";
    }
}

}  // namespace
}  // namespace zenvi::testing
