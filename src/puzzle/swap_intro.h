// The intros of the swap-mode progression scenes: after the help screen they shuffle the tiles' places for a
// second, and keep the puzzle canvas deaf to the pointer until they hand over.
#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/scene_object.h"
#include "puzzle/intro_screen.h"

namespace zenvi::puzzle {

// The puzzle canvas whose ray caster the intro holds back.
inline constexpr std::string_view kPuzzleCanvasName = "CanvasPZ";

class ShufflingIntro : public IntroScreen {
  public:
    explicit ShufflingIntro(platform::SceneObject& owner) : IntroScreen(owner) {}

    std::vector<platform::Ref<platform::SceneObject>> Qube;  // the tiles the shuffle moves, at least four
    platform::Ref<platform::PointerRayCaster> PZ;            // of "CanvasPZ", found when created

  protected:
    ShufflingIntro(const ShufflingIntro&) = default;

    void onCreate() override;
    void afterControllerHeld() override { setCanvasListening(false); }
    void everyPuzzleFrame() override;
    void atHandOver() override { setCanvasListening(true); }
    void visitMemberFields(platform::FieldVisitor& v) override;

  private:
    void setCanvasListening(bool listening) const;
};

struct StartGameHardTraits {
    static constexpr std::string_view kClassName = "StartGameHard";
    static constexpr std::string_view kControllerClass = "GameControlHard";
};
struct SRHStartGameTraits {
    static constexpr std::string_view kClassName = "SRHStartGame";
    static constexpr std::string_view kControllerClass = "SRHGameControl";
};
struct LRHStartGameTraits {
    static constexpr std::string_view kClassName = "LRHStartGame";
    static constexpr std::string_view kControllerClass = "LRHGameControl";
};

using StartGameHard = IntroScreenOf<StartGameHardTraits, ShufflingIntro>;
using SRHStartGame = IntroScreenOf<SRHStartGameTraits, ShufflingIntro>;
using LRHStartGame = IntroScreenOf<LRHStartGameTraits, ShufflingIntro>;

}  // namespace zenvi::puzzle
