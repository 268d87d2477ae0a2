// The rewarded-video clip: its timeline, the overlay it plays on, and the service that shows it.
#include "scenes/rewarded_video_player.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/scene.h"
#include "scenes/scene_texts.h"
#include "scenes/style.h"
#include "text/default_words.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {

using platform::Color;
using platform::Image;
using platform::RewardedVideoEvent;
using platform::SceneObject;
using platform::Vec2;

namespace {

// Painted small, since they only pass by in a frame a little larger than themselves.
constexpr int kPictureSide = 540;
constexpr float kFadeSeconds = 0.6f;
// Each picture zooms between these over its share, never quite out, so there is always room to pan.
constexpr float kNearZoom = 1.3f;
constexpr float kFarZoom = 1.05f;
// The clip's frame against the shorter side of the screen. Only the frame changes from one frame to the
// next, and a software renderer repaints what changes: a full-screen clip would cost four times as much.
constexpr float kFrameShare = 0.6f;
constexpr float kFrameBorder = 14.0f;
constexpr float kProgressHeight = 12.0f;
// The pictures move at this many steps a second whatever the frame rate: a slow drift looks as smooth,
// and every frame between steps repaints nothing.
constexpr float kStepsPerSecond = 30.0f;
// Where the pan of each picture heads, in turn.
constexpr Vec2 kPanDirections[] = {{1.0f, 0.4f}, {-0.8f, -0.6f}, {0.6f, -1.0f}, {-1.0f, 0.5f}};

float smoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float unit(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

SlideFrame slideAt(int index, int count, float elapsed, float length) {
    assert(count > 0 && index >= 0 && index < count && length > 0.0f);
    const float share = length / static_cast<float>(count);
    const float start = share * static_cast<float>(index);
    const float fade = index == 0 ? 0.0f : std::min(kFadeSeconds, share * 0.5f);
    const float appear = start - fade;
    const bool last = index == count - 1;
    // Once the next picture is fully in, this one lies hidden under it: no need to draw it.
    if (elapsed < appear || (!last && elapsed >= start + share)) return {};
    const float opacity = fade > 0.0f ? smoothStep(unit((elapsed - appear) / fade)) : 1.0f;
    const float life = unit((elapsed - appear) / (start + share - appear));
    const bool zoomingIn = index % 2 == 0;
    const float zoom = kFarZoom + (kNearZoom - kFarZoom) * (zoomingIn ? life : 1.0f - life);
    const Vec2 heading = kPanDirections[static_cast<std::size_t>(index) % std::size(kPanDirections)];
    const float along = 2.0f * life - 1.0f;
    return {opacity, zoom, {heading.x * along, heading.y * along}};
}

platform::Rect cropOf(const SlideFrame& frame, float side) {
    const float shown = side / std::max(frame.zoom, 1.0f);
    const float room = 0.5f * (side - shown);
    // Held inside in case rounding reaches past the edge: the renderer draws nothing of a crop that does.
    const auto place = [&](float pan) {
        return std::clamp(room + room * std::clamp(pan, -1.0f, 1.0f), 0.0f, side - shown);
    };
    return {place(frame.pan.x), place(frame.pan.y), shown, shown};
}

int secondsLeft(float elapsed, float length) {
    return std::max(0, static_cast<int>(std::ceil(length - elapsed)));
}

std::string countdownText(const platform::TextCatalog& words, int seconds) {
    return words.format(text::VideoCountdown, {{"seconds", std::to_string(seconds)}});
}

std::string countdownText(int seconds) { return countdownText(text::defaultWords(), seconds); }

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
    const float shown = std::min(length, std::floor(elapsed * kStepsPerSecond) / kStepsPerSecond);
    const int count = static_cast<int>(slides.size());
    for (int i = 0; i < count; ++i) {
        Image* slide = slides[static_cast<std::size_t>(i)].get();
        if (slide == nullptr || !slide->sprite.valid()) continue;
        const SlideFrame frame = slideAt(i, count, shown, length);
        slide->setColor({1.0f, 1.0f, 1.0f, frame.opacity});
        slide->sprite.rect = cropOf(frame, static_cast<float>(slide->sprite.texture->width()));
    }
    if (countdown) countdown->text = countdownText(text::texts(engine()), secondsLeft(elapsed, length));
    if (progress) progress->size.x = progressWidth * unit(shown / length);
}

void RewardedVideoClip::report(ClipEnding ending) {
    if (reported_) return;
    reported_ = true;
    if (ended) ended(ending);
}

// ---- The overlay ----------------------------------------------------------------------------------

namespace {

// Where the overlay's parts go on a screen of that size.
struct ClipLayout {
    Vec2 screen;
    Vec2 centre;        // of the frame
    float side = 0.0f;  // of the pictures in the frame

    explicit ClipLayout(const platform::Screen& s)
        : screen{static_cast<float>(s.width()), static_cast<float>(s.height())},
          centre{screen.x * 0.5f, screen.y * 0.5f},
          side(std::round(std::min(screen.x, screen.y) * kFrameShare)) {}
    float top() const { return centre.y + side * 0.5f; }
    float bottom() const { return centre.y - side * 0.5f; }
};

Image& bar(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, Color color) {
    SceneObject& object = parent.scene().createObject(std::move(name), &parent);
    object.transform().setLocalPosition({centre.x, centre.y, 0.0f});
    Image& image = object.addComponent<Image>();
    image.size = size;
    image.setColor(color);
    image.raycastTarget = false;
    return image;
}

// What stays still: the ground that takes every press, the frame, the title and the close control.
void addStill(SceneObject& root, Style& style, const ClipLayout& at, RewardedVideoClip& clip) {
    style.overlay(root, "Backdrop", at.screen).setColor(palette::backgroundDeep);
    const float framed = at.side + 2.0f * kFrameBorder;
    style.panel(root, "Frame", at.centre, {framed, framed}, boardLook());
    style.label(root, "Title", {at.centre.x, at.top() + 110.0f}, textOf(root, text::VideoTitle),
                TextSize::Heading, palette::textOnPrimary);
    clip.progressWidth = at.side;
    bar(root, "Track", {at.centre.x, at.bottom() - 44.0f}, {at.side, kProgressHeight},
        Color{1.0f, 1.0f, 1.0f, 0.2f});
    const float corner = metrics::margin + metrics::iconButtonDiameter * 0.5f;
    const ButtonParts close = style.iconButton(root, "Close", {at.screen.x - corner, at.screen.y - corner},
                                               Icon::Close, ButtonKind::Ghost);
    close.button->addListener([clip = platform::Ref<RewardedVideoClip>(clip)] {
        if (clip) clip->close();
    });
}

// What changes, drawn last and next to each other so that the part repainted each frame stays small.
void addMoving(SceneObject& root, Style& style, const ClipLayout& at, RewardedVideoClip& clip,
               const std::vector<std::shared_ptr<const platform::Texture>>& pictures) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Image& slide = style.picture(root, "Slide" + std::to_string(i + 1), at.centre, {at.side, at.side},
                                     platform::Sprite::of(pictures[i]));
        slide.setColor({1.0f, 1.0f, 1.0f, 0.0f});
        clip.slides.emplace_back(&slide);
    }
    Image& fill = bar(root, "Progress", {at.centre.x - at.side * 0.5f, at.bottom() - 44.0f},
                      {0.0f, kProgressHeight}, palette::accent);
    fill.pivot = {0.0f, 0.5f};
    clip.progress = &fill;
    clip.countdown = &style.label(root, "Countdown", {at.centre.x, at.bottom() - 120.0f},
                                  countdownText(textsOf(root), 0), TextSize::Heading, palette::textOnPrimary);
}

// The overlay as a new root of the scene, above all of the game's screens.
SceneObject& buildOverlay(platform::Scene& scene, Style& style,
                          const std::vector<std::shared_ptr<const platform::Texture>>& pictures,
                          std::function<void(ClipEnding)> ended) {
    const ClipLayout at(scene.engine().screen());
    SceneObject& root = style.canvas(scene, std::string(kClipObjectName), kClipSortingOrder);
    auto& clip = root.addComponent<RewardedVideoClip>();
    clip.ended = std::move(ended);
    addStill(root, style, at, clip);
    addMoving(root, style, at, clip, pictures);
    clip.showFrame();  // drawn right, even before the clip's first frame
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
    // Taken on the first show and kept: later shows cost nothing, and a run without one makes nothing. The
    // assets read them from the cache, or have them ready where the scene showed one before.
    if (pictures_.empty())
        for (const std::string_view name : kClipPictures) pictures_.push_back(assets_->picture(name, kPictureSide, kPictureSide));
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
        engine_->log().info("Rewarded video went with its scene");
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
