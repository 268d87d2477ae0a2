// The tap components of the rotate modes: each tap turns the tile a quarter turn about the view axis.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "sound/sound_manage.h"

namespace zenvi::puzzle {

// The shared behaviour: a tap turns the tile, then the variant may add its own step.
class QuarterTurnTap : public platform::Component {
  public:
    explicit QuarterTurnTap(platform::SceneObject& owner) : Component(owner) {}

  protected:
    QuarterTurnTap(const QuarterTurnTap&) = default;
    void onTap() final;
    // Runs after every turn.
    virtual void afterTurn() {}
};

// Turns and plays the tap sound through the scene's effect player.
class TouchRotate final : public platform::ComponentOf<TouchRotate, QuarterTurnTap> {
  public:
    static constexpr std::string_view kClassName = "TouchRotate";
    explicit TouchRotate(platform::SceneObject& owner) : ComponentOf(owner) {}

    platform::Ref<sound::SoundManage> sn;

    void visitFields(platform::FieldVisitor& v) override { v.field("sn", sn); }

  protected:
    void onStart() override;
    // Without an effect player in the scene the tile still turns, silently.
    void afterTurn() override;
};

// The quiet variants: the turn only, under the names the scenes of each grid use.
template <class Name>
class QuietTapOf final : public platform::ComponentOf<QuietTapOf<Name>, QuarterTurnTap> {
  public:
    static constexpr std::string_view kClassName = Name::kClassName;
    explicit QuietTapOf(platform::SceneObject& owner)
        : platform::ComponentOf<QuietTapOf<Name>, QuarterTurnTap>(owner) {}
};

struct TouchRotateLRName {
    static constexpr std::string_view kClassName = "TouchRotateLR";
};
struct TouchRotateSRName {
    static constexpr std::string_view kClassName = "TouchRotateSR";
};
using TouchRotateLR = QuietTapOf<TouchRotateLRName>;
using TouchRotateSR = QuietTapOf<TouchRotateSRName>;

}  // namespace zenvi::puzzle
