// The engine's frame: the fixed order in which clock, starts, physics, input, steps, routines,
// drawing, destruction and scene loads happen.
#include "platform/engine.h"

#include <utility>

#include "platform/lifecycle.h"
#include "platform/memory_store.h"
#include "platform/widgets.h"
#include "platform/null_renderer.h"

namespace zenvi::platform {

// Runs the game frame by frame over one loaded scene, with Lifecycle driving the scene's objects.
// A load requested through loadScene waits as a name until the end of step, while loadSceneNow
// swaps at once; both go through replaceScene. Each step ends in settle, which updates the calm
// counters that earliestChange reads to tell a backend how long it may sleep. An absent store,
// renderer or catalogue is replaced here, so the accessors can dereference them unchecked.
Engine::Engine(EngineSetup setup)
    : store_(setup.store ? std::move(setup.store) : std::make_unique<MemoryStore>()),
      renderer_(setup.renderer ? std::move(setup.renderer) : std::make_unique<NullRenderer>()),
      random_(setup.seed),
      camera_(screen_),
      audio_(std::move(setup.audioOutput), clock_),
      texts_(setup.texts ? std::move(setup.texts) : std::make_shared<TextCatalog>()),
      services_(std::move(setup.services)),
      scene_(std::make_unique<Scene>(*this, "")) {
    services_.attach(mainThread_);
    focus_.onFocusMoved = [this](const Button& button) { services_.announcer->announce(spokenNameOf(button)); };
}

// The scene is torn down while every member still exists, since its objects may reach the engine
// as they go.
Engine::~Engine() {
    Lifecycle::teardown(*scene_);
    scene_.reset();
}

bool Engine::loadScene(std::string_view name) {
    if (!registry_.contains(name)) {
        log_.error("There is no scene \"" + std::string(name) + "\" in this build; \"" + scene_->name() +
                   "\" goes on");
        return false;
    }
    // A later request in the same frame overwrites this one, so the last name wins.
    pendingScene_ = std::string(name);
    // A load asked for at once: its assets start on the workers now, while the frame ends and the old scene
    // goes. One foreseen earlier is already under way.
    prepareScene(name);
    return true;
}

bool Engine::loadSceneNow(std::string_view name) {
    const SceneRegistry::Builder builder = registry_.find(name);
    if (!builder) {
        log_.error("There is no scene \"" + std::string(name) + "\" in this build");
        return false;
    }
    // Drops any waiting request, which would otherwise replace this scene at the end of the next
    // frame.
    pendingScene_.clear();
    replaceScene(std::string(name), builder);
    return true;
}

void Engine::replaceScene(std::string name, const SceneRegistry::Builder& builder) {
    Lifecycle::teardown(*scene_);
    // Until the new scene is made below, scene() has nothing to refer to.
    scene_.reset();
    physicsAccumulator_ = 0.0;
    // Every scene brings its own view: the camera starts from its defaults.
    camera_ = Camera(screen_);
    scene_ = std::make_unique<Scene>(*this, std::move(name));
    scene_->loading_ = true;
    builder(*scene_);
    scene_->loading_ = false;
    Lifecycle::finishLoading(*scene_);
}

void Engine::destroy(SceneObject& object, float delaySeconds) { Lifecycle::requestDestroy(object, delaySeconds); }

void Engine::destroy(Component& component) { Lifecycle::requestDestroy(component); }

int Engine::fixedSteps() {
    // A long frame runs several steps, but never so many that a stall snowballs.
    constexpr int kMaxStepsPerFrame = 8;
    const double step = clock_.fixedDeltaTime();
    physicsAccumulator_ += clock_.deltaTime();
    int steps = 0;
    while (physicsAccumulator_ >= step && steps < kMaxStepsPerFrame) {
        physicsAccumulator_ -= step;
        physics_.step(*scene_);
        ++steps;
    }
    // Time still owed at the cap is dropped: with a step of 0.02 s, a 0.5 s frame runs 8 steps and
    // forgets the other 0.34 s.
    if (steps == kMaxStepsPerFrame) physicsAccumulator_ = 0.0;
    return steps;
}

void Engine::step(float realSeconds) {
    clock_.advance(realSeconds);
    input_.beginFrame(realSeconds);
    bool changed = mainThread_.drain() > 0;
    // This reference holds for the whole frame because loadScene only records a name; a swap
    // before the end would leave it dangling.
    Scene& scene = *scene_;
    changed |= Lifecycle::runStarts(scene);
    const int physicsSteps = fixedSteps();
    physics_.dispatchTaps(scene, input_, camera_);
    events_.process(scene, input_);
    focus_.process(scene, input_, events_);
    changed |= input_.pointerDownThisFrame() || input_.pointerUpThisFrame() || input_.pointerHeld() ||
               input_.pointerPosition() != lastPointer_ || !input_.keysPressedThisFrame().empty() ||
               input_.anyButtonHeld();
    lastPointer_ = input_.pointerPosition();
    Lifecycle::runFrame(scene);
    changed |= Lifecycle::resumeRoutines(scene, Lifecycle::ResumePoint::AfterFrame);
    focus_.placeRing(scene, events_);
    if (drawPreparer_) drawPreparer_(scene);
    renderer_->draw(scene);
    changed |= Lifecycle::resumeRoutines(scene, Lifecycle::ResumePoint::EndOfFrame);
    changed |= Lifecycle::flushDestroys(scene);
    input_.endFrame();
    if (!pendingScene_.empty()) {
        const std::string name = std::move(pendingScene_);
        // Cleared before the swap, so a load requested while the new scene is built is kept for
        // the next frame.
        pendingScene_.clear();
        replaceScene(name, registry_.find(name));
        changed = true;
    }
    // When the frame changed by itself, the outside note is not consumed and keeps a later frame
    // awake too.
    settle(changed || std::exchange(outsideChange_, false), physicsSteps);
}

// A frame that follows an every-frame one still counts as changed, as the last movement may have
// ended in it. The first calm frame's physics steps are not counted: after a change, calm frames
// running 1, 0 and 1 steps let the engine rest only after the third.
void Engine::settle(bool changed, int physicsSteps) {
    const bool wasAwake = everyFrame_;
    sceneChange_ = Lifecycle::earliestChange(*scene_);
    everyFrame_ = sceneChange_ <= clock_.preciseTime();
    if (changed || wasAwake) {
        calmFrames_ = 0;
        calmPhysicsSteps_ = 0;
        return;
    }
    if (calmFrames_ > 0) calmPhysicsSteps_ += physicsSteps;
    ++calmFrames_;
}

double Engine::earliestChange() const {
    if (calmPhysicsSteps_ == 0 || !pendingScene_.empty() || outsideChange_ || !mainThread_.empty())
        return kChangesEveryFrame;
    return sceneChange_;
}

void Engine::quit() {
    if (quit_) return;
    // Set before the notification, so a handler that calls quit again returns at once.
    quit_ = true;
    Lifecycle::quit(*scene_);
}

}  // namespace zenvi::platform
