// The desktop's rewarded videos: a short in-game clip of the packs' pictures, played over whatever scene is
// loaded, that earns its reward when watched to the end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/text_catalog.h"
#include "platform/widgets.h"
#include "scenes/game_assets.h"

namespace zenvi::scenes {

// How long the clip plays, in real seconds, and the pictures it shows in turn.
inline constexpr float kClipSeconds = 8.0f;
inline constexpr std::string_view kClipPictures[] = {"2-1x2", "5-3x2", "9-2x2", "12-4x2"};
// Above every screen of the game, its fades included.
inline constexpr int kClipSortingOrder = 1000;
// The name of the overlay's root object in the scene.
inline constexpr std::string_view kClipObjectName = "RewardedVideo";

// One picture of the clip at one moment: how opaque, how far zoomed into the picture, and where the view
// stands within the room the zoom leaves (-1 to 1 on each axis, 0 the centre).
struct SlideFrame {
    float opacity = 0.0f;
    float zoom = 1.0f;
    platform::Vec2 pan;
};

// Picture `index` of `count` at `elapsed` seconds of a clip `length` long. Each picture has an equal share
// of the clip and drifts through it (Ken Burns: a slow zoom and a pan); the next one fades in over it, so
// at most two are ever drawn.
SlideFrame slideAt(int index, int count, float elapsed, float length);
// The part of a square picture of `side` pixels that the frame shows.
platform::Rect cropOf(const SlideFrame& frame, float side);
// Whole seconds left, rounded up: the countdown shows 8 through 1.
int secondsLeft(float elapsed, float length);
// "Награда через 3", in the catalogue's language.
std::string countdownText(const platform::TextCatalog& words, int seconds);
// The same in the game's own language, whichever the player chose.
std::string countdownText(int seconds);

// How a clip stopped: watched to its end, closed by the player, or taken away with its scene.
enum class ClipEnding { Watched, Closed, Removed };

// Plays the clip on the overlay's root on real frame time, so a paused game does not hold it back. It
// reports its ending once; after Watched or Closed the overlay is for its owner to remove.
class RewardedVideoClip final : public platform::ComponentOf<RewardedVideoClip> {
  public:
    static constexpr std::string_view kClassName = "RewardedVideoClip";
    using ComponentOf::ComponentOf;

    float length = kClipSeconds;
    float elapsed = 0.0f;
    std::vector<platform::Ref<platform::Image>> slides;  // in showing order, later ones drawn above
    platform::Ref<platform::Text> countdown;
    platform::Ref<platform::Image> progress;  // grows from the left to `progressWidth`
    float progressWidth = 0.0f;
    std::function<void(ClipEnding)> ended;

    // The close control's press: the clip stops short.
    void close() { report(ClipEnding::Closed); }
    // Puts the pictures, the countdown and the progress where `elapsed` has them.
    void showFrame();

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onFrame() override;
    void onDestroy() override { report(ClipEnding::Removed); }

  private:
    void report(ClipEnding ending);

    bool reported_ = false;
};

// The rewarded-video service of the desktop and headless runs. It plays over the engine's current scene in
// the game's style, so it needs the engine and the game's assets: attach() them once both exist. Deliveries
// come in a frame step on the main thread, one per clip: Completed when watched to the end, Skipped when
// closed early or when the scene goes mid-clip.
class RewardedVideoPlayer final : public platform::RewardedVideo {
  public:
    static constexpr std::string_view kAdNetwork = "zenvi";
    static constexpr std::string_view kPlacement = "default";

    // A disabled player (the --no-videos option) never has a video ready.
    explicit RewardedVideoPlayer(bool enabled = true) : enabled_(enabled) {}

    void attach(platform::Engine& engine, GameAssets& assets);

    bool isInitialised() const override { return initialised_; }
    void initialise() override { initialised_ = true; }
    bool isReady() const override;
    void show() override;
    platform::SubscriptionToken subscribe(platform::RewardedVideoEvent event,
                                          platform::RewardedVideoHandler handler) override;
    void unsubscribe(platform::SubscriptionToken token) override { subscribers_.remove(token); }

    // A clip is on the screen.
    bool isPlaying() const { return playing_ != 0; }

  private:
    void clipEnded(std::uint64_t show, ClipEnding ending);
    void deliver(platform::RewardedVideoEvent event);

    platform::Engine* engine_ = nullptr;
    GameAssets* assets_ = nullptr;
    platform::RewardedVideoSubscribers subscribers_;
    platform::Ref<platform::SceneObject> overlay_;
    std::vector<std::shared_ptr<const platform::Texture>> pictures_;  // taken on the first show
    std::uint64_t shows_ = 0;                                         // clips shown so far
    std::uint64_t playing_ = 0;  // the number of the clip playing, 0 when none
    bool enabled_;
    bool initialised_ = false;
};

}  // namespace zenvi::scenes
