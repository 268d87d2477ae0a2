// The progression controllers' shared behaviour: the clock, the win test, the finish with its unlocks and best time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "puzzle/hand_over.h"
#include "puzzle/win_tolerance.h"
#include "puzzle/next_level.h"

namespace zenvi::puzzle {

// What sets one controller class apart from the others.
struct ControllerRules {
    std::size_t tileCount = 0;
    std::optional<NextLevelRule> nextLevel;  // none: the finish opens no next level
    bool logsSaves = false;                  // writes "СОХРАНЕНО1" / "СОХРАНЕНО2" when it stores a time
};

// The shared fields and steps. A concrete class names itself, its rules and its class-wide endTime
// through ProgressControllerOf; controllers whose tiles also swap derive from this class and fill in
// the slot test and their extra fields through the hooks below.
class ProgressController : public platform::Component, public PuzzleHandOver {
  public:
    explicit ProgressController(platform::SceneObject& owner) : Component(owner) {}

    std::vector<platform::Ref<platform::SceneObject>> pictures;  // the tiles in picture order
    // Set for the player's own pictures only: the tiles that look the same turned or swapped count as won.
    std::shared_ptr<const WinTolerance> winTolerance;
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::Text> timerTextEnd;
    float startTime = 0.0f;
    bool finnished = false;
    platform::Ref<platform::SceneObject> MenuEnd;
    platform::Ref<platform::SceneObject> StartScreen;
    platform::Ref<platform::SceneObject> Coins;
    platform::Ref<platform::SceneObject> NewRecords;
    std::string keyRecord = "R";
    float record = 0.0f;
    std::int32_t Lockrecord = 0;
    std::string Lockey;
    std::string UnlockID = "LVL1";
    std::string UnlockTwo;  // the next level's id; unused by classes with no next level

    // The finish step; it runs again on every frame while the picture stays whole, changing nothing more.
    void Finnish();

    void turnAwayIfWhole() override;

    void visitFields(platform::FieldVisitor& v) override;

    virtual const ControllerRules& rules() const = 0;
    // The clock reading of this class's last running frame, kept for the whole process.
    virtual float& classEndTime() const = 0;
    // While it runs, the clock's text changes at the next half second or minute of play; a whole picture is
    // every frame's business.
    double nextChangeTime() const override;

  protected:
    ProgressController(const ProgressController&) = default;

    void onStart() override;
    void onFrame() override;

    // Hooks for the swap controllers: tile i's slot test, the fields they add, the grid they hide.
    virtual bool tileAtHome(std::size_t /*index*/) const { return true; }
    virtual void visitTileFields(platform::FieldVisitor& /*v*/) {}
    virtual void visitGridField(platform::FieldVisitor& /*v*/) {}
    virtual void hideGrid() {}

  private:
    bool pictureWhole() const;
    void runClock();
    void keepRecord(float finishTime);
};

// One named controller class. Traits gives kClassName and kRules; Base is ProgressController or a
// family base derived from it.
template <class Traits, class Base = ProgressController>
class ProgressControllerOf final : public platform::ComponentOf<ProgressControllerOf<Traits, Base>, Base> {
  public:
    static constexpr std::string_view kClassName = Traits::kClassName;
    // The class-wide finishing time lives where the coin award reads it.
    static inline float& endTime = Traits::finishTime();

    explicit ProgressControllerOf(platform::SceneObject& owner)
        : platform::ComponentOf<ProgressControllerOf<Traits, Base>, Base>(owner) {}

    const ControllerRules& rules() const override { return Traits::kRules; }
    float& classEndTime() const override { return endTime; }
};

}  // namespace zenvi::puzzle
