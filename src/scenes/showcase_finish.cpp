// The showcase finish clip: the picture settles in, then a band of light sweeps it (a soft glow with reduced
// motion) under the sparkles and the win sign.
#include "scenes/showcase_finish.h"

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::AnimationClip;
using platform::AnimationTrack;
using platform::Vec3;

constexpr float kAssembleSeconds = 0.6f;
constexpr float kSweepSeconds = 2.4f;
constexpr float kBandWidth = 140.0f;
constexpr float kStarInset = 100.0f;  // the sweep swells them by up to 1.15 about the centre

// A band of light crossing the picture from left to right, fading in and out at the edges.
AnimationClip sweep(const PictureSpot& spot) {
    const float left = -spot.size.x * 0.5f + kBandWidth * 0.5f;
    const float right = spot.size.x * 0.5f - kBandWidth * 0.5f;
    return {kSweepSeconds, true,
            {AnimationTrack::localPosition("Light", {{0.0f, {left, 0.0f, 0.0f}}, {kSweepSeconds * 0.7f, {right, 0.0f, 0.0f}},
                                                     {kSweepSeconds, {right, 0.0f, 0.0f}}}),
             AnimationTrack::alpha("Light", {{0.0f, 0.0f}, {0.3f, 0.38f}, {kSweepSeconds * 0.6f, 0.38f},
                                             {kSweepSeconds * 0.7f, 0.0f}}),
             AnimationTrack::localScale("Sparkles", {{0.0f, {0.8f, 0.8f, 1.0f}}, {kSweepSeconds * 0.5f, {1.15f, 1.15f, 1.0f}},
                                                     {kSweepSeconds, {0.8f, 0.8f, 1.0f}}})}};
}

// With reduced motion: the whole picture brightens softly and settles again, nothing moves.
AnimationClip glow() {
    return {kSweepSeconds, true,
            {AnimationTrack::alpha("Light", {{0.0f, 0.0f}, {kSweepSeconds * 0.3f, 0.16f}, {kSweepSeconds * 0.7f, 0.0f}})}};
}

}  // namespace

platform::SceneObject& addFinishClip(platform::SceneObject& canvas, Style& style, const PictureSpot& spot,
                                     platform::Vec2 screen) {
    platform::SceneObject& clip = canvas.scene().createObject("VideoClip", &canvas);
    style.overlay(clip, "Dim", screen).setColor(palette::backgroundDeep);
    platform::Image& picture = style.picture(clip, "Picture", spot.centre, spot.size, platform::Sprite::of(spot.picture));
    picture.raycastTarget = false;
    platform::SceneObject& frame = picture.sceneObject();
    const bool still = canvas.scene().engine().reducedMotion();
    platform::Image& light = style.picture(frame, "Light", {0.0f, 0.0f}, {still ? spot.size.x : kBandWidth, spot.size.y}, {});
    light.setColor({1.0f, 1.0f, 0.92f, 0.0f});
    light.raycastTarget = false;
    platform::SceneObject& sparkles = clip.scene().createObject("Sparkles", &frame);
    for (int i = 0; i < 4; ++i) {
        // Just inside the picture's corners, so that the end menu's panel covers them when it opens.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (spot.size.x * 0.5f - kStarInset);
        const float y = (i < 2 ? 1.0f : -1.0f) * (spot.size.y * 0.5f - kStarInset);
        style.icon(sparkles, "Star" + std::to_string(i + 1), {x, y}, Icon::Star, 90.0f);
    }
    style.label(clip, "WinTitle", {screen.x * 0.5f, spot.centre.y + spot.size.y * 0.5f + 120.0f},
                std::string(text::texts(canvas.scene().engine()).text(text::ShowcasePictureWhole)),
                TextSize::Heading, palette::textOnPrimary);

    auto& motion = frame.addComponent<platform::Animator>();
    motion.addState("Assemble", {kAssembleSeconds, false,
                                 {AnimationTrack::localScale("", {{0.0f, {0.9f, 0.9f, 1.0f}}, {kAssembleSeconds, {1.0f, 1.0f, 1.0f}}}),
                                  AnimationTrack::alpha("", {{0.0f, 0.3f}, {kAssembleSeconds, 1.0f}})}})
        .whenEnded("Sweep");
    motion.addState("Sweep", still ? glow() : sweep(spot));
    clip.setActive(false);
    return clip;
}

}  // namespace zenvi::scenes
