// The desktop's rewarded videos: a short in-game clip of the packs' pictures, played over whatever scene is
// loaded, that earns its reward when watched to the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/services.h"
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

// One picture of the clip at one moment: how opaque, how far zoomed and how far from the screen's centre.
struct SlideFrame {
    float opacity = 0.0f;
    float zoom = 1.0f;
    platform::Vec2 offset;
};

// Picture `index` of `count` at `elapsed` seconds of a clip `length` long. Each picture has an equal share
// of the clip; the next one slides in and fades in over it, so at most two are ever drawn. `slack` is how
// far a picture may pan along `panAxis` and still cover the screen.
SlideFrame slideAt(int index, int count, float elapsed, float length, platform::Vec2 panAxis, float slack);
// Whole seconds left, rounded up: the countdown shows 8 through 1.
int secondsLeft(float elapsed, float length);
// "Награда через 3".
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
    platform::Vec2 screenSize;
    std::function<void(ClipEnding)> ended;

    // The close control's press: the clip stops short.
    void close() { report(ClipEnding::Closed); }

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override { showFrame(); }
    void onFrame() override;
    void onDestroy() override { report(ClipEnding::Removed); }

  private:
    void showFrame();
    void report(ClipEnding ending);

    bool reported_ = false;
};

// The rewarded-video service of the desktop and headless runs. It plays over the engine's current scene, so
// it needs the engine and the picture cache: attach() them once both exist. Deliveries come in a frame step
// on the main thread: Completed or Skipped once per shown clip, Skipped when the scene goes mid-clip.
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

    bool isPlaying() const { return playing_ != 0; }

  private:
    void clipEnded(std::uint64_t show, ClipEnding ending);
    void deliver(platform::RewardedVideoEvent event);

    platform::Engine* engine_ = nullptr;
    GameAssets* assets_ = nullptr;
    platform::RewardedVideoSubscribers subscribers_;
    platform::Ref<platform::SceneObject> overlay_;
    std::uint64_t shows_ = 0;    // clips shown so far
    std::uint64_t playing_ = 0;  // the number of the clip playing, 0 when none
    bool enabled_;
    bool initialised_ = false;
};

}  // namespace zenvi::scenes
