// The intros of the showcase scenes: most raise the scene's music from quiet and start the help animations,
// the swap ones shuffle the tiles, and none holds back a puzzle canvas.
#pragma once

#include <string_view>
#include <vector>

#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/scene_object.h"
#include "puzzle/intro_screen.h"
#include "puzzle/showcase_controller.h"

namespace zenvi::puzzle {

// The music starts this loud and rises by full volume over this many seconds.
inline constexpr float kShowcaseStartVolume = 0.1f;
inline constexpr float kShowcaseVolumeRiseSeconds = 3.0f;

// The members with the music ramp, the help animations and a start button that goes with the help.
class SoundRampIntro : public IntroScreen {
  public:
    explicit SoundRampIntro(platform::SceneObject& owner) : IntroScreen(owner) {}

    platform::Ref<platform::Animator> Help;  // receives "AlphaOn" at the start
    platform::Ref<platform::Animator> Text;  // receives "AlphaText" at the start
    platform::Ref<platform::SceneObject> StartButton;
    platform::Ref<platform::SceneObject> SoundGame;  // shown at the start
    platform::Ref<platform::AudioSource> SGame;      // the music whose volume rises

  protected:
    SoundRampIntro(const SoundRampIntro&) = default;

    void afterControllerHeld() final;
    void everyFrame(float dt) final;
    void everyPuzzleFrame() final;
    void visitMemberFields(platform::FieldVisitor& v) final;

    // Hooks for the swap members: one shuffle step, and the tile list after the ramp's fields.
    virtual void shuffleTiles() {}
    virtual void visitTileFields(platform::FieldVisitor& /*v*/) {}
};

// The swap members: the ramp, plus one shuffle step of `Qube` every frame of the second phase.
class ShufflingSoundRampIntro : public SoundRampIntro {
  public:
    explicit ShufflingSoundRampIntro(platform::SceneObject& owner) : SoundRampIntro(owner) {}

    std::vector<platform::Ref<platform::SceneObject>> Qube;  // the tiles the shuffle moves, at least four

  protected:
    ShufflingSoundRampIntro(const ShufflingSoundRampIntro&) = default;

    void shuffleTiles() override;
    void visitTileFields(platform::FieldVisitor& v) override { platform::visitList(v, "Qube", Qube); }
};

// The member for the scene with its own sounds: no ramp, and the help screen hidden until the first frame.
class HelpHiddenIntro : public IntroScreen {
  public:
    explicit HelpHiddenIntro(platform::SceneObject& owner) : IntroScreen(owner) {}

  protected:
    HelpHiddenIntro(const HelpHiddenIntro&) = default;

    void beforeHidingPuzzle() override;
};

struct SGEasyTraits {
    static constexpr std::string_view kClassName = "SGEasy";
    static constexpr std::string_view kControllerClass = GCEasy::kClassName;
};
struct SGEasy4x4Traits {
    static constexpr std::string_view kClassName = "SGEasy4x4";
    static constexpr std::string_view kControllerClass = GCEasy4x4::kClassName;
};
struct SGEasySoundMTraits {
    static constexpr std::string_view kClassName = "SGEasySoundM";
    static constexpr std::string_view kControllerClass = GCHardSoundM::kClassName;
};
struct SGHardTraits {
    static constexpr std::string_view kClassName = "SGHard";
    static constexpr std::string_view kControllerClass = GCHard::kClassName;
};
struct SGHard3x3Traits {
    static constexpr std::string_view kClassName = "SGHard3x3";
    static constexpr std::string_view kControllerClass = GCHard3x3::kClassName;
};

using SGEasy = IntroScreenOf<SGEasyTraits, SoundRampIntro>;
using SGEasy4x4 = IntroScreenOf<SGEasy4x4Traits, SoundRampIntro>;
using SGEasySoundM = IntroScreenOf<SGEasySoundMTraits, HelpHiddenIntro>;
using SGHard = IntroScreenOf<SGHardTraits, ShufflingSoundRampIntro>;
using SGHard3x3 = IntroScreenOf<SGHard3x3Traits, ShufflingSoundRampIntro>;

}  // namespace zenvi::puzzle
