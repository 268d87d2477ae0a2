// Cost of one frame of the heaviest puzzle: 32 tiles over 32 slot triggers and a controller's win test.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/box_collider.h"
#include "platform/engine.h"

namespace zenvi::platform {
namespace {

constexpr int kTiles = 32;

// The slot number a trigger last wrote into a tile, as the drag components keep it.
class SlotNumber final : public ComponentOf<SlotNumber> {
public:
    static constexpr std::string_view kClassName = "SlotNumber";
    using ComponentOf::ComponentOf;
    int number = 0;
};

// Writes its slot number into every tile over it, at every physics step.
class SlotTrigger final : public ComponentOf<SlotTrigger> {
public:
    static constexpr std::string_view kClassName = "SlotTrigger";
    SlotTrigger(SceneObject& owner, int slot) : ComponentOf(owner), slot_(slot) {}

protected:
    void onTriggerStay(BoxCollider2D& other) override {
        if (auto* tile = other.sceneObject().getComponent<SlotNumber>()) tile->number = slot_;
    }

private:
    int slot_;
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
                    tile->getComponent<SlotNumber>()->number == static_cast<int>(i) + 1;
        }
        const float t = engine().clock().time();
        clockText = std::to_string(static_cast<int>(t) / 60) + ":" +
                    std::to_string(static_cast<int>(std::lround(std::fmod(t, 60.0f))));
    }
};

void buildGrid(Scene& scene) {
    SceneObject& grid = scene.createObject("Grid");
    auto& controller = scene.createObject("Controller").addComponent<WinTest>();
    for (int i = 0; i < kTiles; ++i) {
        const Vec3 at{static_cast<float>(i % 8), static_cast<float>(i / 8), 0.0f};
        SceneObject& slot = scene.createObject("Slot" + std::to_string(i + 1), &grid);
        slot.transform().setLocalPosition(at);
        slot.addComponent<BoxCollider2D>().isTrigger = true;
        slot.getComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        slot.addComponent<SlotTrigger>(i + 1);
        SceneObject& tile = scene.createObject("Tile" + std::to_string(i + 1), &grid);
        tile.transform().setLocalPosition(at);
        tile.addComponent<BoxCollider2D>().size = {0.9f, 0.9f};
        tile.addComponent<SlotNumber>();
        controller.tiles.emplace_back(tile);
    }
}

void BM_FrameOf32TilesAnd32Slots(benchmark::State& state) {
    Engine engine;
    engine.sceneRegistry().add("grid", buildGrid);
    engine.loadSceneNow("grid");
    for (int i = 0; i < 10; ++i) engine.step(1.0f / 60.0f);
    if (!engine.scene().find("Controller")->getComponent<WinTest>()->whole) state.SkipWithError("grid not whole");
    for (auto _ : state) engine.step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf32TilesAnd32Slots);

}  // namespace
}  // namespace zenvi::platform
