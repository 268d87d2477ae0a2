// Cost of the heaviest puzzle board: 32 tiles lying in 32 slot triggers, per physics step and per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/box_collider.h"
#include "platform/canvas.h"
#include "platform/engine.h"

namespace zenvi::platform {
namespace {

class BenchTile final : public ComponentOf<BenchTile> {
public:
    static constexpr std::string_view kClassName = "BenchTile";
    using ComponentOf::ComponentOf;
    int slot = 0;
};

// Writes its number into every tile over it, as the game's slots do.
class BenchSlot final : public ComponentOf<BenchSlot> {
public:
    static constexpr std::string_view kClassName = "BenchSlot";
    BenchSlot(SceneObject& owner, int slotNumber) : ComponentOf(owner), number(slotNumber) {}
    int number;

protected:
    void onTriggerStay(BoxCollider2D& other) override {
        if (BenchTile* tile = other.sceneObject().getComponent<BenchTile>()) tile->slot = number;
    }
};

// A controller's frame: every tile upright and home, then the clock text.
class WinTest final : public ComponentOf<WinTest> {
public:
    static constexpr std::string_view kClassName = "WinTest";
    using ComponentOf::ComponentOf;
    std::vector<Ref<SceneObject>> tiles;
    std::string clockText;
    bool whole = false;

protected:
    void onFrame() override {
        whole = true;
        for (std::size_t i = 0; i < tiles.size() && whole; ++i) {
            const SceneObject* tile = tiles[i].get();
            whole = tile->transform().rotation().z == 0.0f &&
                    tile->getComponent<BenchTile>()->slot == static_cast<int>(i);
        }
        const float t = engine().clock().time();
        clockText = std::to_string(static_cast<int>(t) / 60) + ":" +
                    std::to_string(static_cast<int>(std::lround(std::fmod(t, 60.0f))));
    }
};

// An 8 × 4 board of adjacent slots, one tile in each; on a canvas when asked; every other tile turned, or
// all upright so that a win test has to look at every tile.
void buildBoard(Scene& scene, bool onCanvas, bool turnEveryOther) {
    SceneObject* root = nullptr;
    if (onCanvas) {
        root = &scene.createObject("canvas");
        root->addComponent<Canvas>();
    }
    SceneObject& board = scene.createObject("board", root);
    const float cell = onCanvas ? 100.0f : 1.0f;
    for (int i = 0; i < 32; ++i) {
        const Vec3 at{static_cast<float>(i % 8) * cell, static_cast<float>(i / 8) * cell, 0.0f};
        SceneObject& slot = board.scene().createObject("slot" + std::to_string(i), &board);
        slot.transform().setLocalPosition(at);
        slot.addComponent<BenchSlot>(i);
        auto& trigger = slot.addComponent<BoxCollider2D>();
        trigger.size = {cell, cell};
        trigger.isTrigger = true;

        SceneObject& tile = board.scene().createObject("tile" + std::to_string(i), &board);
        tile.transform().setLocalPosition(at);
        if (turnEveryOther && i % 2 == 1) tile.transform().setLocalRotation(quarterTurn());
        tile.addComponent<BoxCollider2D>().size = {cell, cell};
        tile.addComponent<BenchTile>();
    }
}

void BM_PhysicsStepTilesOverSlots(benchmark::State& state) {
    Engine engine;
    const bool onCanvas = state.range(0) != 0;
    engine.sceneRegistry().add("board", [&](Scene& s) { buildBoard(s, onCanvas, true); });
    engine.loadSceneNow("board");
    engine.step(0.02f);  // starts, and a first step that sizes the scratch
    for (auto _ : state) engine.physics().step(engine.scene());
    const auto* tile = engine.scene().find("tile31")->getComponent<BenchTile>();
    if (tile->slot != 31) state.SkipWithError("tile 31 is not reported in slot 31");
}
BENCHMARK(BM_PhysicsStepTilesOverSlots)->ArgName("onCanvas")->Arg(0)->Arg(1);

// A whole frame at 60 fps (a physics step in five frames of six), with a controller-sized win test.
void BM_FrameOf32TilesAnd32Slots(benchmark::State& state) {
    Engine engine;
    engine.sceneRegistry().add("board", [](Scene& s) {
        buildBoard(s, false, false);
        auto& controller = s.createObject("Controller").addComponent<WinTest>();
        for (int i = 0; i < 32; ++i) controller.tiles.emplace_back(s.findIncludingInactive("tile" + std::to_string(i)));
    });
    engine.loadSceneNow("board");
    for (int i = 0; i < 10; ++i) engine.step(1.0f / 60.0f);
    if (!engine.scene().find("Controller")->getComponent<WinTest>()->whole) state.SkipWithError("board not whole");
    for (auto _ : state) engine.step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf32TilesAnd32Slots);

}  // namespace
}  // namespace zenvi::platform
