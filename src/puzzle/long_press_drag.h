// The swap-mode tiles: a long press picks a tile up, the release drops it on another tile to swap the two.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/component.h"
#include "platform/pointer.h"
#include "platform/widgets.h"
#include "puzzle/drag_carry.h"
#include "sound/sound_manage.h"

namespace zenvi::puzzle {

// The press, hold, carry and drop of one tile, in that order every frame. The tile learns of presses on
// itself through the widget events; the carry may take another tile if the pointer moved while held.
class LongPressDrag : public DragCarrier,
                      public platform::PointerDownReceiver,
                      public platform::PointerUpReceiver {
  public:
    explicit LongPressDrag(platform::SceneObject& owner) : DragCarrier(owner) {}

    bool pointerDown = false;  // a press on this tile is being timed
    bool pointerUp = false;    // a release came; stays set until the next press on this tile
    float pointerDownTimer = 0.0f;
    float requiredHoldTime = 0.0f;
    std::int32_t number = 0;  // the slot number, written only by the slot triggers
    // Runs first when a long press completes, whatever lies under the pointer.
    std::function<void()> onLongClick;

    // A quarter turn of this component's own tile, the same as a tap's, without sound.
    void RotationPuzzle();

    // The keys' way through the same steps, with their cursor standing in for the pointer: the long press
    // completing at `at` (true when a tile was picked up), the carried tile following the cursor, and the
    // release at `at`, whose drop comes in this component's next frame step as a pointer's does.
    bool keyLongPress(platform::Vec2 at);
    void keyCarryTo(platform::Vec2 at);
    void keyRelease(platform::Vec2 at);

    void onPointerDown(const platform::PointerEvent& event) override;
    void onPointerUp(const platform::PointerEvent& event) override;
    void visitFields(platform::FieldVisitor& v) override;
    // A tile neither pressed nor carried changes nothing by itself.
    double nextChangeTime() const override;

  protected:
    LongPressDrag(const LongPressDrag&) = default;

    void onFrame() override;

    // Hooks for the tiles with release feedback: their fields, the carry's start, every release.
    virtual void visitFeedbackFields(platform::FieldVisitor& /*v*/) {}
    virtual void afterCarryStarted() {}
    virtual void afterRelease() {}

  private:
    void timePress();
    void completeLongPress();
    void dropIfReleased();
};

// The scene object whose button shows a hint.
inline constexpr std::string_view kHintButtonName = "PodskazkaOn";

// The progression tiles: the tap sound on every release, and the hint button locked while a tile is carried,
// so a hint cannot move tiles under the one in hand.
class LongPressDragWithHint : public LongPressDrag {
  public:
    explicit LongPressDragWithHint(platform::SceneObject& owner) : LongPressDrag(owner) {}

    platform::Ref<sound::SoundManage> sn;
    platform::Ref<platform::Button> Tips;  // the button of "PodskazkaOn"

  protected:
    LongPressDragWithHint(const LongPressDragWithHint&) = default;

    void onCreate() override;
    void visitFeedbackFields(platform::FieldVisitor& v) override;
    void afterCarryStarted() override;
    void afterRelease() override;
};

// One named tile class. Traits gives kClassName; Base is LongPressDrag or a family base derived from it.
template <class Traits, class Base = LongPressDrag>
class LongPressDragOf final : public platform::ComponentOf<LongPressDragOf<Traits, Base>, Base> {
  public:
    static constexpr std::string_view kClassName = Traits::kClassName;
    explicit LongPressDragOf(platform::SceneObject& owner)
        : platform::ComponentOf<LongPressDragOf<Traits, Base>, Base>(owner) {}
};

struct LongKlickTraits {
    static constexpr std::string_view kClassName = "LongKlick";
};
struct LongClickTraits {
    static constexpr std::string_view kClassName = "LongClick";
};
using LongKlick = LongPressDragOf<LongKlickTraits, LongPressDragWithHint>;
using LongClick = LongPressDragOf<LongClickTraits>;

}  // namespace zenvi::puzzle
