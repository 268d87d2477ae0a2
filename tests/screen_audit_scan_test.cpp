// The frame audit on a small scene of plain shapes: each rule finds its fault and names the objects, and
// what a player sees as fine (a label on its own button, a text hidden under a dialog) passes.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/box_collider.h"
#include "platform/canvas.h"
#include "platform/freetype/freetype_text.h"
#include "platform/widgets.h"
#include "screen_audit_scan.h"

namespace zenvi::testing::audit {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

// By the WCAG luminance formula white on this cream comes to about 1.06:1 and the ink on it to
// about 12:1, so the two texts of the contrast test lie far on either side of the limits.
constexpr Color kCream{1.0f, 0.97f, 0.92f, 1.0f};
constexpr Color kInk{0.18f, 0.19f, 0.26f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::shared_ptr<platform::TextRasterizer> fonts() {
    using platform::freetype::FreeTypeTextRasterizer;
    return FreeTypeTextRasterizer::open(FreeTypeTextRasterizer::defaultFont(false),
                                        FreeTypeTextRasterizer::defaultFont(true), nullptr);
}

// The pointer has to be taken before the move, which leaves the local owner null. The setup then
// owns the renderer, and the caller keeps only a borrowed pointer for auditFrame.
platform::EngineSetup drawnWith(platform::SoftwareRenderer*& renderer) {
    platform::EngineSetup setup;
    auto drawn = std::make_unique<platform::SoftwareRenderer>(fonts());
    renderer = drawn.get();
    setup.renderer = std::move(drawn);
    return setup;
}

struct ScanFixture : ::testing::Test {
    // Must stay declared above the engine: the engine's initializer writes this pointer through
    // drawnWith, and members are set in declaration order, so below it the null initializer would
    // wipe the pointer again.
    platform::SoftwareRenderer* renderer = nullptr;
    platform::Engine engine{drawnWith(renderer)};
    std::function<void(SceneObject&)> build;

    // Positions are canvas coordinates with y upwards, for nested objects too: the tests place a
    // panel's children by their place on the screen, not by an offset from the panel.
    SceneObject& at(SceneObject& parent, const std::string& name, Vec2 centre) {
        SceneObject& o = parent.scene().createObject(name, &parent);
        o.transform().setPosition({centre.x, centre.y, 0.0f});
        return o;
    }
    platform::Image& box(SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size, Color color) {
        auto& image = at(parent, name, centre).addComponent<platform::Image>();
        image.size = size;
        image.setColor(color);
        return image;
    }
    // 48 regular is above the smallest legible size of 33 and below both large sizes that audit()
    // sets, so a text is held to the stricter contrast unless a test changes its font.
    platform::Text& text(SceneObject& parent, const std::string& name, Vec2 centre, std::string words, Color color) {
        auto& t = at(parent, name, centre).addComponent<platform::Text>(std::move(words));
        t.fontSize = 48.0f;
        t.size = {600.0f, 80.0f};
        t.setColor(color);
        return t;
    }
    // The button component sits on the coloured box itself, so a finding names that one path and a
    // label parented to it counts as lying on its own button.
    SceneObject& button(SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
        platform::Image& body = box(parent, name, centre, size, {0.16f, 0.5f, 0.5f, 1.0f});
        body.sceneObject().addComponent<platform::Button>();
        return body.sceneObject();
    }
    // The registered builder holds the given scene function by reference, so the scene must be
    // loaded before this call returns.
    std::vector<Finding> audit(const std::function<void(SceneObject&)>& scene) {
        engine.sceneRegistry().add("Fixture", [&](platform::Scene& s) {
            SceneObject& canvas = s.createObject("Canvas");
            canvas.addComponent<platform::Canvas>();
            // An opaque dark ground over the whole 1080 by 1920 canvas, created first so that
            // everything a test adds lies in front of it.
            box(canvas, "Ground", {540, 960}, {1080, 1920}, {0.08f, 0.1f, 0.16f, 1.0f});
            scene(canvas);
        });
        EXPECT_TRUE(engine.loadSceneNow("Fixture"));
        // The audit reads the last drawn frame, so one step has to run between loading and
        // auditing.
        engine.step(1.0f / 60.0f);
        FrameRules rules;
        rules.largeText = 66.0f, rules.largeBoldText = 52.0f, rules.smallestText = 33.0f;
        return auditFrame(engine, *renderer, rules);
    }
};

// An empty other accepts any partner. Otherwise the order counts: a finding with path and other
// swapped does not match.
bool has(const std::vector<Finding>& found, const std::string& rule, const std::string& path, const std::string& other = "") {
    return std::any_of(found.begin(), found.end(), [&](const Finding& f) {
        return f.rule == rule && f.path == path && (other.empty() || f.other == other);
    });
}

TEST_F(ScanFixture, ATextIsMeasuredAgainstThePanelBehindItsGlyphs) {
    const auto found = audit([&](SceneObject& c) {
        box(c, "Panel", {540, 960}, {900, 600}, kCream);
        text(c, "Pale", {540, 1100}, "Не спрашивать", kWhite);
        text(c, "Dark", {540, 900}, "Не спрашивать", kInk);
    });
    EXPECT_TRUE(has(found, rule::contrast, "Canvas/Pale")) << "white on cream";
    EXPECT_FALSE(has(found, rule::contrast, "Canvas/Dark")) << "dark ink on cream";
}

// The text would fail if it were read, at about 2:1 against the ground. The dialog spans x 140 to
// 940 and y 760 to 1160, which covers the text's whole box.
TEST_F(ScanFixture, ATextUnderAnOpaqueDialogIsNotRead) {
    const auto found = audit([&](SceneObject& c) {
        text(c, "Under", {540, 960}, "Набор 1", {0.3f, 0.3f, 0.35f, 1.0f});
        box(c, "Dim", {540, 960}, {1080, 1920}, {0.0f, 0.0f, 0.0f, 0.6f});
        box(c, "Dialog", {540, 960}, {800, 400}, kCream);
    });
    EXPECT_FALSE(has(found, rule::contrast, "Canvas/Under"));
}

// The tile spans x 380 to 700 and y 540 to 860, the hint x 622 to 758 and y 782 to 918, so they
// share a square of 78 pixels. With a single tile the board equals that tile, hence both findings
// for one button.
TEST_F(ScanFixture, ControlsMustKeepOffTilesAndEachOtherButALabelSitsOnItsOwnButton) {
    const auto found = audit([&](SceneObject& c) {
        platform::Image& tile = box(c, "Tile1", {540, 700}, {320, 320}, {0.5f, 0.4f, 0.6f, 1.0f});
        tile.sceneObject().addComponent<platform::BoxCollider2D>();
        button(c, "Hint", {690, 850}, {136, 136});
        SceneObject& play = button(c, "Play", {540, 1500}, {600, 150});
        text(play, "Label", {540, 1500}, "Играть", kWhite).bold = true;
        button(c, "Next", {540, 1640}, {600, 150});  // 10 pixels over Play
    });
    EXPECT_TRUE(has(found, rule::controlOverTile, "Canvas/Hint", "Canvas/Tile1"));
    EXPECT_TRUE(has(found, rule::controlOverBoard, "Canvas/Hint"));
    EXPECT_TRUE(has(found, rule::controlOverControl, "Canvas/Play", "Canvas/Next"));
    EXPECT_FALSE(has(found, rule::textOverControl, "Canvas/Play/Label")) << "its own button";
}

// Back reaches from x -38 to 98, so the left edge cuts it while its top at 1918 still fits. Name
// is the counterexample: its box ends 240 pixels from either side.
TEST_F(ScanFixture, TextsAndControlsMustStayInsideTheScreenAndApart) {
    const auto found = audit([&](SceneObject& c) {
        platform::Text& wide = text(c, "Wide", {540, 1200}, "Картина-собрана!", kWhite);  // one word, wider than the screen
        wide.fontSize = 140.0f, wide.bold = true, wide.size = {1080.0f, 160.0f};
        text(c, "Name", {540, 800}, "Набор 1", kWhite);
        text(c, "Total", {560, 810}, "0:0", kWhite);
        button(c, "Back", {30, 1850}, {136, 136});
    });
    EXPECT_TRUE(has(found, rule::textAtEdge, "Canvas/Wide"));
    EXPECT_TRUE(has(found, rule::textOverText, "Canvas/Name", "Canvas/Total"));
    EXPECT_TRUE(has(found, rule::controlCut, "Canvas/Back"));
    EXPECT_FALSE(has(found, rule::textAtEdge, "Canvas/Name"));
}

TEST_F(ScanFixture, AControlAgainstItsPanelsEdgeIsFoundButABadgeOnItsCornerIsNot) {
    const auto found = audit([&](SceneObject& c) {
        SceneObject& panel = box(c, "Panel", {540, 960}, {900, 600}, kCream).sceneObject();
        button(panel, "Cancel", {540, 700}, {400, 120});  // its bottom 0 px from the panel's
        // The panel's corner is at 990, 1260, exactly the badge's centre, so the badge straddles
        // both edges.
        button(panel, "Close", {990, 1260}, {120, 120});  // over the top-right corner
        // Leaves 250 pixels to the panel's sides and 240 above and below.
        button(panel, "Play", {540, 960}, {400, 120});
    });
    EXPECT_TRUE(has(found, rule::controlAtPanelEdge, "Canvas/Panel/Cancel", "Canvas/Panel"));
    EXPECT_FALSE(has(found, rule::controlAtPanelEdge, "Canvas/Panel/Close"));
    EXPECT_FALSE(has(found, rule::controlAtPanelEdge, "Canvas/Panel/Play"));
}

}  // namespace
}  // namespace zenvi::testing::audit
