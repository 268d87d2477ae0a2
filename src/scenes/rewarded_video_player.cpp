// The rewarded-video clip: its timeline, the overlay it plays on, and the service that shows it.
#include "scenes/rewarded_video_player.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "art/picture.h"
#include "platform/scene.h"
#include "scenes/style.h"

namespace zenvi::scenes {

using platform::Color;
using platform::Image;
using platform::RewardedVideoEvent;
using platform::SceneObject;
using platform::Vec2;

namespace {

// Painted small, since they only pass by; the bilinear scaling keeps them soft rather than blocky.
constexpr int kPictureSide = 540;
constexpr float kFadeSeconds = 0.6f;
constexpr float kZoom = 0.12f;       // each picture drifts this much further in (or out) over its share
constexpr float kSlideIn = 240.0f;   // pixels a picture travels as it fades in
constexpr float kTopBarHeight = 200.0f;
constexpr float kBottomBarHeight = 240.0f;
constexpr float kProgressHeight = 12.0f;

float smoothStep(float t) { return t * t * (3.0f - 2.0f * t); }

float unit(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

SlideFrame slideAt(int index, int count, float elapsed, float length, Vec2 panAxis, float slack) {
    assert(count > 0 && index >= 0 && index < count && length > 0.0f);
    const float share = length / static_cast<float>(count);
    const float start = share * static_cast<float>(index);
    const float fade = index == 0 ? 0.0f : std::min(kFadeSeconds, share * 0.5f);
    const float appear = start - fade;
    const bool last = index == count - 1;
    // Once the next picture is fully in, this one lies hidden under it: no need to draw it.
    if (elapsed < appear || (!last && elapsed >= start + share)) return {};
    const float entered = fade > 0.0f ? smoothStep(unit((elapsed - appear) / fade)) : 1.0f;
    const float life = unit((elapsed - appear) / (start + share - appear));
    const float direction = index % 2 == 0 ? 1.0f : -1.0f;
    const float zoom = 1.0f + kZoom * (index % 2 == 0 ? life : 1.0f - life);
    const float pan = slack * (2.0f * life - 1.0f) * direction;
    const float slide = kSlideIn * (1.0f - entered) * direction;
    return {entered, zoom, {panAxis.x * pan + slide, panAxis.y * pan}};
}

int secondsLeft(float elapsed, float length) {
    return std::max(0, static_cast<int>(std::ceil(length - elapsed)));
}

std::string countdownText(int seconds) { return "Награда через " + std::to_string(seconds); }

// ---- The clip -------------------------------------------------------------------------------------

void RewardedVideoClip::visitFields(platform::FieldVisitor& v) {
    v.field("length", length);
    v.field("elapsed", elapsed);
    v.field("countdown", countdown);
    v.field("progress", progress);
}

void RewardedVideoClip::onFrame() {
    if (reported_) return;
    // Real time: a paused game (time scale near 0) must not freeze the video.
    elapsed = std::min(length, elapsed + engine().clock().unscaledDeltaTime());
    showFrame();
    if (elapsed >= length) report(ClipEnding::Watched);
}

void RewardedVideoClip::showFrame() {
    // Square pictures as wide as the screen's longer side cover it whatever the zoom; the shorter side
    // leaves room to pan.
    const float side = std::max(screenSize.x, screenSize.y);
    const bool portrait = screenSize.y >= screenSize.x;
    const Vec2 panAxis = portrait ? Vec2{1.0f, 0.0f} : Vec2{0.0f, 1.0f};
    const float slack = 0.5f * (side - std::min(screenSize.x, screenSize.y));
    const int count = static_cast<int>(slides.size());
    for (int i = 0; i < count; ++i) {
        Image* slide = slides[static_cast<std::size_t>(i)].get();
        if (slide == nullptr) continue;
        const SlideFrame frame = slideAt(i, count, elapsed, length, panAxis, slack);
        slide->setColor({1.0f, 1.0f, 1.0f, frame.opacity});
        slide->size = {side * frame.zoom, side * frame.zoom};
        slide->transform().setLocalPosition(
            {0.5f * screenSize.x + frame.offset.x, 0.5f * screenSize.y + frame.offset.y, 0.0f});
    }
    if (countdown) countdown->text = countdownText(secondsLeft(elapsed, length));
    if (progress) progress->size.x = progressWidth * unit(elapsed / length);
}

void RewardedVideoClip::report(ClipEnding ending) {
    if (reported_) return;
    reported_ = true;
    if (ended) ended(ending);
}

// ---- The overlay ----------------------------------------------------------------------------------

namespace {

Image& bar(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, Color color) {
    SceneObject& object = parent.scene().createObject(std::move(name), &parent);
    object.transform().setLocalPosition({centre.x, centre.y, 0.0f});
    Image& image = object.addComponent<Image>();
    image.size = size;
    image.setColor(color);
    image.raycastTarget = false;
    return image;
}

void addSlides(SceneObject& root, Style& style, RewardedVideoClip& clip,
               const std::vector<std::shared_ptr<const platform::Texture>>& pictures) {
    const Vec2 centre{clip.screenSize.x * 0.5f, clip.screenSize.y * 0.5f};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Image& slide = style.picture(root, "Slide" + std::to_string(i + 1), centre, clip.screenSize,
                                     platform::Sprite::of(pictures[i]));
        slide.setColor({1.0f, 1.0f, 1.0f, 0.0f});
        clip.slides.emplace_back(&slide);
    }
}

void addTopBar(SceneObject& root, Style& style, RewardedVideoClip& clip) {
    const Vec2 screen = clip.screenSize;
    const float y = screen.y - kTopBarHeight * 0.5f;
    bar(root, "TopBar", {screen.x * 0.5f, y}, {screen.x, kTopBarHeight}, palette::overlay);
    platform::Text& title = style.label(root, "Title", {screen.x * 0.5f, y}, "Реклама", TextSize::Heading,
                                        palette::textOnPrimary, {screen.x - 2.0f * metrics::margin, 0.0f});
    title.alignment = platform::TextAlignment::Left;
    const float closeX = screen.x - metrics::margin - metrics::iconButtonDiameter * 0.5f;
    const ButtonParts close = style.iconButton(root, "Close", {closeX, y}, Icon::Close, ButtonKind::Ghost);
    close.button->addListener([clip = platform::Ref<RewardedVideoClip>(clip)] {
        if (clip) clip->close();
    });
}

void addBottomBar(SceneObject& root, Style& style, RewardedVideoClip& clip) {
    const Vec2 screen = clip.screenSize;
    bar(root, "BottomBar", {screen.x * 0.5f, kBottomBarHeight * 0.5f}, {screen.x, kBottomBarHeight},
        palette::overlay);
    clip.countdown = &style.label(root, "Countdown", {screen.x * 0.5f, 150.0f}, countdownText(0),
                                  TextSize::Heading, palette::textOnPrimary);
    clip.progressWidth = screen.x - 2.0f * metrics::margin;
    bar(root, "Track", {screen.x * 0.5f, 64.0f}, {clip.progressWidth, kProgressHeight},
        Color{1.0f, 1.0f, 1.0f, 0.25f});
    Image& fill = bar(root, "Progress", {metrics::margin, 64.0f}, {0.0f, kProgressHeight}, palette::accent);
    fill.pivot = {0.0f, 0.5f};
    clip.progress = &fill;
}

// The overlay as a new root of the scene: an opaque ground that takes every press, the pictures, the
// title and close control on top, the countdown and progress below.
SceneObject& buildOverlay(platform::Scene& scene, Style& style,
                          const std::vector<std::shared_ptr<const platform::Texture>>& pictures,
                          std::function<void(ClipEnding)> ended) {
    const platform::Screen& screen = scene.engine().screen();
    SceneObject& root = style.canvas(scene, std::string(kClipObjectName), kClipSortingOrder);
    auto& clip = root.addComponent<RewardedVideoClip>();
    clip.screenSize = {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    clip.ended = std::move(ended);
    style.overlay(root, "Backdrop", clip.screenSize).setColor(palette::backgroundDeep);
    addSlides(root, style, clip, pictures);
    addTopBar(root, style, clip);
    addBottomBar(root, style, clip);
    return root;
}

}  // namespace

// ---- The service ----------------------------------------------------------------------------------

void RewardedVideoPlayer::attach(platform::Engine& engine, GameAssets& assets) {
    engine_ = &engine;
    assets_ = &assets;
}

bool RewardedVideoPlayer::isReady() const {
    return enabled_ && initialised_ && engine_ != nullptr && !isPlaying();
}

void RewardedVideoPlayer::show() {
    if (!isReady()) return;
    // Painted on the first show and kept: later shows cost nothing, and a run without one paints nothing.
    if (pictures_.empty())
        for (const std::string_view name : kClipPictures)
            pictures_.push_back(
                std::make_shared<const platform::Texture>(art::paintPicture(name, kPictureSide, kPictureSide)));
    const std::uint64_t show = ++shows_;
    playing_ = show;
    overlay_ = &buildOverlay(engine_->scene(), assets_->style(), pictures_,
                             [this, show](ClipEnding ending) { clipEnded(show, ending); });
}

platform::SubscriptionToken RewardedVideoPlayer::subscribe(RewardedVideoEvent event,
                                                           platform::RewardedVideoHandler handler) {
    return subscribers_.add(event, std::move(handler));
}

void RewardedVideoPlayer::clipEnded(std::uint64_t show, ClipEnding ending) {
    if (show != playing_) return;
    playing_ = 0;
    if (ending == ClipEnding::Removed) {
        // The scene is being torn down around the clip; its handlers hear of it in the next frame.
        engine_->mainThread().post([this] { deliver(RewardedVideoEvent::Skipped); });
        return;
    }
    if (SceneObject* overlay = overlay_.get()) overlay->destroy();
    overlay_.reset();
    engine_->log().info(ending == ClipEnding::Watched ? "Rewarded video watched" : "Rewarded video closed");
    deliver(ending == ClipEnding::Watched ? RewardedVideoEvent::Completed : RewardedVideoEvent::Skipped);
}

void RewardedVideoPlayer::deliver(RewardedVideoEvent event) {
    subscribers_.deliver(event, std::string(kAdNetwork), std::string(kPlacement));
}

}  // namespace zenvi::scenes
