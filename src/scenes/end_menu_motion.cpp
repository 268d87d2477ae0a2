// The end menu's animations. Their states wait for the award's triggers; a trigger a state has no use for
// stays set, which is harmless since each state listens only for what comes after it.
#include "scenes/end_menu_motion.h"

#include <string>

#include "platform/scene.h"
#include "platform/widgets.h"
#include "progress/gift_coin.h"

namespace zenvi::scenes {
namespace {

using platform::AnimationClip;
using platform::AnimationTrack;
using platform::Vec3;

constexpr Vec3 kFullSize{1.0f, 1.0f, 1.0f};
constexpr char kGuardName[] = "DontTouch";
// The panel rises between these times after the finish, done before the award's spin begins at 2 s.
constexpr float kRiseStart = 0.9f;
constexpr float kRiseEnd = 1.4f;

AnimationClip scaleClip(std::string path, std::vector<platform::Keyframe<Vec3>> keys, bool loop = false) {
    const float length = keys.empty() ? 0.0f : keys.back().time;
    return {length, loop, {AnimationTrack::localScale(std::move(path), std::move(keys))}};
}

}  // namespace

platform::Animator& addRewardPanelMotion(platform::SceneObject& awardRoot, bool widePanel) {
    auto& motion = awardRoot.addComponent<platform::Animator>();
    const std::string shineTrigger(widePanel ? progress::kWidePanelTrigger : progress::kPanelTrigger);
    motion.addState("Idle", AnimationClip::idle())
        .onTrigger(std::string(kSpinTrigger), "Spin")
        .onTrigger(shineTrigger, "Shine");
    motion.addState("Spin", scaleClip({}, {{0.0f, kFullSize}, {0.04f, {1.03f, 1.03f, 1.0f}}, {0.08f, kFullSize}}))
        .whenEnded("Idle");
    motion.addState("Shine", AnimationClip::pulse(1.18f, 1.2f, kFullSize, "CoinIcon"));
    return motion;
}

platform::Animator& addNextButtonMotion(platform::SceneObject& nextButton) {
    auto& motion = nextButton.addComponent<platform::Animator>();
    motion.addState("Waiting", scaleClip({}, {{0.0f, {0.0f, 0.0f, 1.0f}}})).onTrigger("Next", "Appear");
    motion.addState("Appear", scaleClip({}, {{0.0f, {0.2f, 0.2f, 1.0f}}, {0.22f, {1.12f, 1.12f, 1.0f}},
                                             {0.34f, kFullSize}}))
        .whenEnded("Beckon");
    motion.addState("Beckon", AnimationClip::pulse(1.05f, 1.6f));
    return motion;
}

platform::Animator& addEndMenuEntrance(platform::SceneObject& menuRoot, Style& style, platform::Vec2 screen,
                                       platform::Vec2 panelCentre, bool guarded) {
    platform::Image& guard = style.overlay(menuRoot, kGuardName, screen);
    guard.setColor(platform::Color{0.0f, 0.0f, 0.0f, 0.0f});  // not drawn, but still in the way of presses
    guard.sceneObject().setActive(guarded);
    const Vec3 rest{panelCentre.x, panelCentre.y, 0.0f};
    const Vec3 below{panelCentre.x, panelCentre.y - screen.y, 0.0f};
    const Vec3 overshoot{panelCentre.x, panelCentre.y + 24.0f, 0.0f};
    auto& motion = menuRoot.addComponent<platform::Animator>();
    motion
        .addState("Enter",
                  {kRiseEnd,
                   false,
                   {AnimationTrack::alpha("Dim", {{0.0f, 0.0f}, {kRiseStart, 0.0f}, {kRiseEnd, palette::overlay.a}}),
                    AnimationTrack::localPosition(
                        "Panel", {{0.0f, below}, {kRiseStart, below}, {kRiseEnd - 0.08f, overshoot}, {kRiseEnd, rest}})}})
        .whenEnded("Guarding");
    motion.addState("Guarding", AnimationClip::idle()).onTrigger("Touch", "Open");
    motion.addState("Open", {0.0f, false, {AnimationTrack::active(kGuardName, {{0.0f, false}})}});
    return motion;
}

}  // namespace zenvi::scenes
