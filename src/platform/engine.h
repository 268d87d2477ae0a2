// The engine: owns the loaded scene and every platform service, and steps frames in a fixed order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/focus_navigator.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/next_change.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/text_catalog.h"

namespace zenvi::platform {

// What a backend hands to the engine. Anything left empty gets the quiet default: an in-memory
// store, a renderer that draws nothing, a silent audio output and the fake services.
struct EngineSetup {
    std::unique_ptr<SavedState> store;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioOutput> audioOutput;
    Services services;
    std::uint64_t seed = 5489u;
    // Shared with the services that show texts of their own; empty: the engine's own catalogue.
    std::shared_ptr<TextCatalog> texts;
};

// One frame, in this order:
//   1. the clock advances by the frame length times the time scale, then work posted to the main
//      thread runs, in post order;
//   2. components waiting to start are started (by execution order, then creation order);
//   3. fixed physics steps for the game time that has passed, each followed by its trigger reports;
//   4. pointer events: widget pointer-down/up and taps on colliders; then keys move the menus' focus;
//   5. every started, enabled and active component gets its frame step;
//   6. routines waiting for seconds or for the next frame resume;
//   7. the focus ring is placed, and the renderer draws the scene;
//   8. routines waiting for the end of the frame resume;
//   9. requested destructions take effect, then a requested scene load replaces the scene.
class Engine {
public:
    explicit Engine(EngineSetup setup = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    ObjectTable& objects() { return objects_; }
    Log& log() { return log_; }
    SavedState& store() { return *store_; }
    GameClock& clock() { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Physics2D& physics() { return physics_; }
    EventSystem& events() { return events_; }
    // The menus' focus: keys move it among the front screen's controls.
    FocusNavigator& focus() { return focus_; }
    Audio& audio() { return audio_; }
    Screen& screen() { return screen_; }
    Camera& camera() { return camera_; }
    Renderer& renderer() { return *renderer_; }
    Services& services() { return services_; }
    // The texts in the player's language; the game installs its tables.
    TextCatalog& texts() { return *texts_; }
    // With reduced motion, animations hold every movement at its final pose: things appear in place and
    // fades still play; clips keep their lengths, so nothing that waits for them changes.
    bool reducedMotion() const { return reducedMotion_; }
    void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }
    // Where other threads post work for the main thread; drained at the start of every frame.
    MainThreadQueue& mainThread() { return mainThread_; }
    SceneRegistry& sceneRegistry() { return registry_; }

    // The loaded scene; an empty scene named "" before the first load.
    Scene& scene() { return *scene_; }
    // Requests the scene of that name; it replaces the current one at the end of the frame. An unknown
    // name is one error line and the current scene goes on.
    bool loadScene(std::string_view name);
    // Replaces the scene at once; for start-up and tests, never from inside a frame.
    bool loadSceneNow(std::string_view name);
    bool hasPendingSceneLoad() const { return !pendingScene_.empty(); }
    // Who makes a scene's assets ahead of its load; told when a load is foreseen (a fade that ends in one).
    void setScenePreparer(std::function<void(std::string_view)> preparer) { scenePreparer_ = std::move(preparer); }
    // Told the scene just before each frame is drawn, so that what the frame shows can be finished first.
    void setDrawPreparer(std::function<void(Scene&)> preparer) { drawPreparer_ = std::move(preparer); }
    // Says that the scene of that name will be loaded soon; changes nothing in the game.
    void prepareScene(std::string_view name) {
        if (scenePreparer_) scenePreparer_(name);
    }

    // Destroys an object (and all below it) or one component at the end of the frame, or after a
    // delay of game time.
    void destroy(SceneObject& object, float delaySeconds = 0.0f);
    void destroy(Component& component);

    // Runs one frame of the given real length (seconds before the time scale).
    void step(float realSeconds);
    // The earliest game time at which the next frame may differ from the last one: kChangesEveryFrame (or any
    // time not after the clock's) while anything moves, waits for the next frame, or has just changed; else
    // the first routine's or component's due time, or kNoChangeDue. A backend may sleep until then, waking
    // for input.
    double earliestChange() const;
    // Something outside the frame may have changed the game (an event the backend handled itself): the next
    // frames are stepped at the frame rate until all has settled again.
    void noteOutsideChange() { outsideChange_ = true; }

    // Sends the application-quit notification to the loaded scene; the backend then closes.
    void quit();
    bool hasQuit() const { return quit_; }
    // A fresh creation number for a component; ties in execution order go by it.
    std::uint64_t nextSequence() { return ++sequence_; }

private:
    void replaceScene(std::string name, const SceneRegistry::Builder& builder);
    // Returns the number of physics steps run.
    int fixedSteps();
    // Keeps the engine awake after any frame that changed something, until a calm frame has had a physics step.
    void settle(bool changed, int physicsSteps);

    // Declared first: every object below unregisters itself here when it goes.
    ObjectTable objects_;
    Log log_;
    std::unique_ptr<SavedState> store_;
    std::unique_ptr<Renderer> renderer_;
    GameClock clock_;
    Random random_;
    Input input_;
    Screen screen_;
    Camera camera_;
    Audio audio_;
    std::shared_ptr<TextCatalog> texts_;
    // Before the services, which may post to it until they are gone.
    MainThreadQueue mainThread_;
    Services services_;
    SceneRegistry registry_;
    Physics2D physics_;
    EventSystem events_;
    FocusNavigator focus_;
    bool reducedMotion_ = false;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    std::function<void(std::string_view)> scenePreparer_;
    std::function<void(Scene&)> drawPreparer_;
    double physicsAccumulator_ = 0.0;
    std::uint64_t sequence_ = 0;
    bool quit_ = false;
    // Settling: calm frames in a row, and the physics steps they ran after the first of them (trigger
    // reports then see where everything came to rest).
    int calmFrames_ = 0;
    int calmPhysicsSteps_ = 0;
    double sceneChange_ = kChangesEveryFrame;  // the scene's own earliest change, after the last frame
    bool everyFrame_ = true;                   // ...and whether that was the very next frame
    Vec2 lastPointer_{};
    bool outsideChange_ = false;
};

}  // namespace zenvi::platform
