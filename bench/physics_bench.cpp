// Cost of one physics step for a picture puzzle: 32 tiles lying in 32 slot triggers.
#include <benchmark/benchmark.h>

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

// An 8 × 4 board of adjacent slots, one tile in each, every other tile turned; on a canvas when asked.
void buildBoard(Scene& scene, bool onCanvas) {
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
        if (i % 2 == 1) tile.transform().setLocalRotation(quarterTurn());
        tile.addComponent<BoxCollider2D>().size = {cell, cell};
        tile.addComponent<BenchTile>();
    }
}

void BM_PhysicsStepTilesOverSlots(benchmark::State& state) {
    Engine engine;
    const bool onCanvas = state.range(0) != 0;
    engine.sceneRegistry().add("board", [&](Scene& s) { buildBoard(s, onCanvas); });
    engine.loadSceneNow("board");
    engine.step(0.02f);  // starts, and a first step that sizes the scratch
    for (auto _ : state) engine.physics().step(engine.scene());
    const auto* tile = engine.scene().find("tile31")->getComponent<BenchTile>();
    if (tile->slot != 31) state.SkipWithError("tile 31 is not reported in slot 31");
}
BENCHMARK(BM_PhysicsStepTilesOverSlots)->ArgName("onCanvas")->Arg(0)->Arg(1);

}  // namespace
}  // namespace zenvi::platform
