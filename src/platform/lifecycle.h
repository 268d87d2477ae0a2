// The lifecycle machinery: creation, enabling, starts, frame steps, routines and deferred destruction.
#pragma once

#include "platform/routine.h"

namespace zenvi::platform {

class BoxCollider2D;
class Component;
class Scene;
class SceneObject;

// The one place that calls components' hooks. It keeps the rules in one spot:
// creation follows activity in the hierarchy, starts are deferred to the next start pass and
// re-checked right before the call, and destruction happens only in flushDestroys.
class Lifecycle {
public:
    // Objects (and their subtrees) that became active in the hierarchy, or components just attached.
    static void activateTree(SceneObject& root);
    static void deactivateTree(SceneObject& root);
    static void componentAttached(Component& component);
    static void enabledChanged(Component& component);

    // After a scene's builder has run: every component is created (and enabled) before any starts.
    static void finishLoading(Scene& scene);
    // True if any component started.
    static bool runStarts(Scene& scene);
    static void runFrame(Scene& scene);

    enum class ResumePoint { AfterFrame, EndOfFrame };
    static void startRoutine(Component& owner, Routine routine);
    static void stopRoutines(Component& owner);
    // True if any routine ran.
    static bool resumeRoutines(Scene& scene, ResumePoint point);

    static void requestDestroy(SceneObject& object, float delaySeconds);
    static void requestDestroy(Component& component);
    // True if anything was destroyed.
    static bool flushDestroys(Scene& scene);

    // The earliest game time at which the scene may change by itself: a routine's or a delayed destruction's
    // due time, the next change a stepped component reports, or every frame while anything is waiting to start,
    // to be destroyed, or for the next frame.
    static double earliestChange(const Scene& scene);

    // The whole scene ends (a scene change or shutdown): disable and destroy notifications for all.
    static void teardown(Scene& scene);
    static void quit(Scene& scene);

    // Event delivery for the physics and widget modules.
    static void tap(Component& component);
    static void triggerStay(Component& component, BoxCollider2D& other);

private:
    // Execution order first, then creation order.
    static bool runsBefore(const Component* a, const Component* b);
    static void ensureCreated(Component& component);
    static void enableIfReady(Component& component);
    static void disableIfLive(Component& component);
    static void destroyComponentNow(Component& component);
    static void destroyObjectNow(SceneObject& object);
};

}  // namespace zenvi::platform
