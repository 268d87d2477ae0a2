// The lifecycle rules in one place: who is created, enabled, started, stepped, resumed and destroyed when.
#include "platform/lifecycle.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/next_change.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace zenvi::platform {

namespace {

// Objects of a subtree, parents first; collected up front because hooks may change the tree.
std::vector<Ref<SceneObject>> subtree(SceneObject& root) {
    std::vector<Ref<SceneObject>> out;
    auto collect = [&](auto& self, SceneObject& object) -> void {
        out.emplace_back(object);
        for (const auto& c : object.children()) self(self, *c);
    };
    collect(collect, root);
    return out;
}

// Taken as Refs up front, because a hook may add or remove components while the caller walks the
// list; callers test each Ref before use.
std::vector<Ref<Component>> componentsOf(const SceneObject& object) {
    std::vector<Ref<Component>> out;
    for (const auto& c : object.components()) out.emplace_back(*c);
    return out;
}

}  // namespace

// Equal execution orders fall back to sequence_, which gives the sorts and the merge in runFrame
// one consistent order.
bool Lifecycle::runsBefore(const Component* a, const Component* b) {
    const int oa = a->executionOrder();
    const int ob = b->executionOrder();
    return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
}

void Lifecycle::ensureCreated(Component& c) {
    if (c.created_ || c.destroyed_ || !c.sceneObject().activeInHierarchy()) return;
    // Set before the hook, so a call that comes back here from onCreate returns at once. The
    // component is also in joining_ by then, and the next runFrame takes it into the frame order.
    c.created_ = true;
    c.sceneObject().scene().joining_.push_back(&c);
    c.onCreate();
}

void Lifecycle::enableIfReady(Component& c) {
    if (!c.created_ || c.live_ || !c.enabled_ || c.destroyed_ || !c.sceneObject().activeInHierarchy()) return;
    c.live_ = true;
    // Disabled and enabled again before its start, a component is queued twice; runStarts skips
    // the second entry because started_ is set by then.
    if (!c.started_) c.sceneObject().scene().pendingStarts_.emplace_back(c);
    c.onEnable();
}

void Lifecycle::disableIfLive(Component& c) {
    if (!c.live_) return;
    // Cleared before the hook, so a nested disable does nothing and each onEnable is matched by at
    // most one onDisable.
    c.live_ = false;
    c.onDisable();
}

void Lifecycle::activateTree(SceneObject& root) {
    for (const Ref<SceneObject>& object : subtree(root)) {
        // Asked for each object at its turn: a child may be switched off itself below an active
        // parent, and an earlier hook may have changed the tree.
        if (!object || !object->activeInHierarchy()) continue;
        for (const Ref<Component>& c : componentsOf(*object)) {
            if (c) ensureCreated(*c);
            // Tested again because onCreate may have led to the component's deletion.
            if (c) enableIfReady(*c);
        }
    }
}

void Lifecycle::deactivateTree(SceneObject& root) {
    for (const Ref<SceneObject>& object : subtree(root)) {
        // Expects the activity to have been changed before the call; objects that still count as
        // active are passed over.
        if (!object || object->activeInHierarchy()) continue;
        for (const Ref<Component>& c : componentsOf(*object)) {
            if (c) disableIfLive(*c);
            // Done for components that were not live too: inactivity ends routines, whereas
            // enabledChanged only disables and leaves them running.
            if (c) stopRoutines(*c);
        }
    }
}

void Lifecycle::componentAttached(Component& c) {
    const SceneObject& owner = c.sceneObject();
    // During loading finishLoading does this for all components in order; on an inactive owner it
    // waits for activateTree.
    if (owner.scene().isLoading() || !owner.activeInHierarchy()) return;
    Ref<Component> ref(c);
    ensureCreated(c);
    if (ref) enableIfReady(c);
}

void Lifecycle::enabledChanged(Component& c) {
    if (c.sceneObject().scene().isLoading()) return;
    // enabled_ already holds the new value here; this only brings the live state and the hooks
    // into line with it.
    if (c.enabled_) {
        enableIfReady(c);
    } else {
        disableIfLive(c);
    }
}

void Lifecycle::finishLoading(Scene& scene) {
    std::vector<Component*> all;
    scene.forEachObject([&](SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        for (const auto& c : object.components()) all.push_back(c.get());
    });
    // Sorted over the whole scene, so execution order counts across objects here, while
    // activateTree goes object by object, parents first.
    std::stable_sort(all.begin(), all.end(), runsBefore);
    std::vector<Ref<Component>> ordered(all.begin(), all.end());
    for (const Ref<Component>& c : ordered) {
        if (c) ensureCreated(*c);
        if (c) enableIfReady(*c);
    }
}

bool Lifecycle::runStarts(Scene& scene) {
    bool any = false;
    // Starts may enable further components; those start in the same pass, in order again.
    while (!scene.pendingStarts_.empty()) {
        // Moved out so that onStart can queue more components without disturbing the loop over
        // this batch; the outer loop then picks those up.
        std::vector<Ref<Component>> batch = std::move(scene.pendingStarts_);
        scene.pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Ref<Component>& a, const Ref<Component>& b) {
                             // Dead Refs sort to the end and count as equal to each other, so
                             // runsBefore is never handed an empty one.
                             if (!a || !b) return static_cast<bool>(a) && !b;
                             return runsBefore(a.get(), b.get());
                         });
        for (const Ref<Component>& c : batch) {
            // Checked again right before the call: an earlier start may have disabled it.
            if (!c || c->started_ || !c->live_ || !c->enabled_ || c->destroyed_) continue;
            if (!c->sceneObject().activeInHierarchy()) continue;
            // Set before the hook so that a second entry for the component is skipped. One passed
            // over above keeps it false, and is queued anew when it is next enabled.
            c->started_ = true;
            any = true;
            c->onStart();
        }
    }
    return any;
}

void Lifecycle::runFrame(Scene& scene) {
    if (!scene.joining_.empty()) {
        // frameOrder_ is already sorted, so only the newcomers need sorting before a linear merge:
        // orders 0, 10 and a joining 5 become 0, 5, 10. Both inputs must follow runsBefore.
        std::stable_sort(scene.joining_.begin(), scene.joining_.end(), runsBefore);
        std::vector<Component*> merged;
        merged.reserve(scene.frameOrder_.size() + scene.joining_.size());
        std::merge(scene.frameOrder_.begin(), scene.frameOrder_.end(), scene.joining_.begin(), scene.joining_.end(),
                   std::back_inserter(merged), runsBefore);
        scene.frameOrder_ = std::move(merged);
        scene.joining_.clear();
    }
    // Components created during this pass join next frame; none are deleted before the flush.
    const std::size_t count = scene.frameOrder_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = scene.frameOrder_[i];
        // The list holds disabled components as well, and the flags are read right before each
        // step, so one disabled by an earlier step of this frame is skipped.
        if (c->live_ && c->started_ && !c->destroyed_) c->onFrame();
    }
}

void Lifecycle::startRoutine(Component& owner, Routine routine) {
    Engine& engine = owner.engine();
    if (!owner.sceneObject().activeInHierarchy() || owner.destroyed_) {
        engine.log().error("A routine of " + std::string(owner.className()) + " on inactive object \"" +
                           owner.sceneObject().name() + "\" was not started");
        return;
    }
    if (!routine.valid()) return;
    Ref<Component> ref(owner);
    // The first stretch runs at once, inside this call. It may finish, delete its owner or switch
    // the object off, hence the checks before anything is stored.
    const Wake wake = routine.resume();
    if (routine.done() || !ref || !owner.sceneObject().activeInHierarchy()) return;
    Scene& scene = owner.sceneObject().scene();
    const GameClock& clock = engine.clock();
    // The due time counts from now: at 12.0 a wait of 0.5 falls due at 12.5. It is read for
    // Seconds waits only. During a resume pass the entry goes to startedRoutines_, since growing
    // routines_ could move the entries the pass is using.
    Scene::RunningRoutine entry{ref, std::move(routine), wake, clock.frameCount(),
                                clock.preciseTime() + static_cast<double>(wake.seconds)};
    (scene.resumingRoutines_ ? scene.startedRoutines_ : scene.routines_).push_back(std::move(entry));
}

void Lifecycle::stopRoutines(Component& owner) {
    Scene& scene = owner.sceneObject().scene();
    auto owned = [&](const Scene::RunningRoutine& r) { return r.owner.get() == &owner; };
    if (scene.resumingRoutines_) {
        // A routine may be running right now; mark, and let the pass remove it.
        for (auto& r : scene.routines_)
            if (owned(r)) r.owner.reset();
        for (auto& r : scene.startedRoutines_)
            if (owned(r)) r.owner.reset();
        return;
    }
    // Outside a pass startedRoutines_ is empty, so only this list needs clearing, and its entries
    // can go at once.
    std::erase_if(scene.routines_, owned);
}

bool Lifecycle::resumeRoutines(Scene& scene, ResumePoint point) {
    const GameClock& clock = scene.engine().clock();
    bool any = false;
    scene.resumingRoutines_ = true;
    for (std::size_t i = 0; i < scene.routines_.size(); ++i) {
        Scene::RunningRoutine& r = scene.routines_[i];
        // An empty owner marks an ended routine; the entry stays in place until the pass is over,
        // so the indices hold.
        if (!r.owner || !r.owner->sceneObject().activeInHierarchy()) {
            r.owner.reset();
            continue;
        }
        // A NextFrame or Seconds wait begun in frame 7 can end in frame 8 at the earliest, even
        // for zero seconds. EndOfFrame does not ask for this and may end in the same frame.
        const bool later = clock.frameCount() > r.suspendedFrame;
        bool ready = false;
        switch (r.wake.kind) {
            case WakeKind::Seconds:
                ready = point == ResumePoint::AfterFrame && later && clock.preciseTime() >= r.dueTime;
                break;
            case WakeKind::NextFrame: ready = point == ResumePoint::AfterFrame && later; break;
            case WakeKind::EndOfFrame: ready = point == ResumePoint::EndOfFrame; break;
        }
        if (!ready) continue;
        any = true;
        const Wake wake = scene.routines_[i].routine.resume();
        Scene::RunningRoutine& after = scene.routines_[i];  // the vector is not resized during a pass
        // If the routine stopped itself while running, its owner is already empty; the new wait is
        // still written below, but the entry is erased after the pass.
        if (after.routine.done()) {
            after.owner.reset();
            continue;
        }
        after.wake = wake;
        after.suspendedFrame = clock.frameCount();
        // Counted from the actual resumption, not the former due time: due at 10.0 but resumed at
        // 10.02, a further 0.5 falls due at 10.52.
        after.dueTime = clock.preciseTime() + static_cast<double>(wake.seconds);
    }
    scene.resumingRoutines_ = false;
    // Ended entries go first, then those started during the pass join, except any stopped
    // meanwhile. They are first looked at in the next pass.
    std::erase_if(scene.routines_, [](const Scene::RunningRoutine& r) { return !r.owner; });
    for (auto& started : scene.startedRoutines_)
        if (started.owner) scene.routines_.push_back(std::move(started));
    scene.startedRoutines_.clear();
    return any;
}

void Lifecycle::requestDestroy(SceneObject& object, float delaySeconds) {
    Scene& scene = object.scene();
    // A delayed request does not set pendingDestroy_, so the object can still be destroyed sooner;
    // flushDestroys then drops the entry with its dead target.
    if (delaySeconds > 0.0f) {
        scene.delayedDestroys_.push_back(
            {Ref<SceneObject>(object), scene.engine().clock().preciseTime() + static_cast<double>(delaySeconds)});
        return;
    }
    // Keeps an object from being queued twice before the flush.
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    scene.pendingObjectDestroys_.emplace_back(object);
}

void Lifecycle::requestDestroy(Component& component) {
    // May be queued more than once; after the first destruction the other Refs are empty and the
    // flush skips them.
    component.sceneObject().scene().pendingComponentDestroys_.emplace_back(component);
}

void Lifecycle::destroyComponentNow(Component& c) {
    Ref<Component> ref(c);
    disableIfLive(c);
    // Each hook may lead to the component's deletion, so `ref` is tested after both. A component
    // that was never created gets no onDestroy.
    if (ref && c.created_ && !c.destroyed_) {
        c.destroyed_ = true;
        c.onDestroy();
    }
    if (!ref) return;
    c.destroyed_ = true;
    stopRoutines(c);
    Scene& scene = c.sceneObject().scene();
    // These lists hold plain pointers, so the component must leave them before it is deleted, or
    // the next frame would follow a dangling one.
    std::erase(scene.frameOrder_, &c);
    std::erase(scene.joining_, &c);
    auto& list = c.sceneObject().components_;
    // Erasing the owning pointer deletes the component; `c` must not be used after this.
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Lifecycle::destroyObjectNow(SceneObject& object) {
    const std::vector<Ref<SceneObject>> objects = subtree(object);
    // The whole subtree is disabled before the first onDestroy, so a child's onDisable comes
    // before its parent's onDestroy.
    for (const Ref<SceneObject>& o : objects)
        if (o)
            for (const Ref<Component>& c : componentsOf(*o))
                if (c) disableIfLive(*c);
    for (const Ref<SceneObject>& o : objects) {
        if (!o) continue;
        for (const Ref<Component>& c : componentsOf(*o)) {
            if (!c || c->destroyed_) continue;
            const bool wasCreated = c->created_;
            // Set before the hook, so a nested destruction does not call onDestroy a second time.
            c->destroyed_ = true;
            if (wasCreated) c->onDestroy();
            if (c) stopRoutines(*c);
        }
    }
    if (!Ref<SceneObject>(object)) return;
    Scene& scene = object.scene();
    // The test reads the components themselves, so both sweeps must come before the deletion
    // below.
    std::erase_if(scene.frameOrder_, [](const Component* c) { return c->destroyed_; });
    std::erase_if(scene.joining_, [](const Component* c) { return c->destroyed_; });
    // Dropping the owning pointer deletes the object with its whole subtree.
    auto& siblings = object.parent_ ? object.parent_->children_
                                    : (object.isTemplate_ ? scene.templates_ : scene.roots_);
    std::erase_if(siblings, [&](const std::unique_ptr<SceneObject>& p) { return p.get() == &object; });
}

bool Lifecycle::flushDestroys(Scene& scene) {
    bool any = false;
    const double now = scene.engine().clock().preciseTime();
    std::vector<Scene::DelayedDestroy> due;
    // Takes out dead targets and moves the due ones to `due`: at 20.0, entries for 19.9 and 20.0
    // leave and 20.1 stays.
    std::erase_if(scene.delayedDestroys_, [&](const Scene::DelayedDestroy& d) {
        if (!d.target) return true;
        if (d.dueTime > now) return false;
        due.push_back(d);
        return true;
    });
    for (const auto& d : due)
        if (d.target) requestDestroy(*d.target, 0.0f);

    // onDestroy hooks may request more; keep going until nothing is left.
    while (!scene.pendingComponentDestroys_.empty() || !scene.pendingObjectDestroys_.empty()) {
        any = true;
        // Moved out so that hooks can queue more during the loop. Within a round single components
        // go before whole objects.
        const auto components = std::move(scene.pendingComponentDestroys_);
        scene.pendingComponentDestroys_.clear();
        for (const Ref<Component>& c : components)
            if (c) destroyComponentNow(*c);
        const auto objects = std::move(scene.pendingObjectDestroys_);
        scene.pendingObjectDestroys_.clear();
        for (const Ref<SceneObject>& o : objects)
            if (o) destroyObjectNow(*o);
    }
    return any;
}

double Lifecycle::earliestChange(const Scene& scene) {
    // Anything queued is handled in a coming frame, so no due time needs working out.
    if (!scene.pendingStarts_.empty() || !scene.joining_.empty() || !scene.pendingObjectDestroys_.empty() ||
        !scene.pendingComponentDestroys_.empty())
        return kChangesEveryFrame;
    double earliest = kNoChangeDue;
    for (const Scene::RunningRoutine& r : scene.routines_) {
        if (!r.owner) continue;
        // NextFrame and EndOfFrame waits have no due time and end within a frame or so, so the
        // scene must keep stepping.
        if (r.wake.kind != WakeKind::Seconds) return kChangesEveryFrame;
        earliest = std::min(earliest, r.dueTime);
    }
    for (const Scene::DelayedDestroy& d : scene.delayedDestroys_)
        if (d.target) earliest = std::min(earliest, d.dueTime);
    for (const Component* c : scene.frameOrder_) {
        if (!c->live_ || !c->started_ || c->destroyed_ || !c->frameStep_) continue;
        // The smallest time wins: a routine due at 12.5, a destruction at 11.0 and a component
        // reporting 14.0 give 11.0. With none of them the answer stays kNoChangeDue.
        earliest = std::min(earliest, c->nextChangeTime());
        if (earliest == kChangesEveryFrame) break;
    }
    return earliest;
}

void Lifecycle::teardown(Scene& scene) {
    scene.loading_ = true;  // nothing created from here on comes to life
    std::vector<Ref<Component>> all;
    scene.forEachObject([&](SceneObject& object) {
        for (const auto& c : object.components()) all.emplace_back(*c);
    });
    // Again every onDisable comes before the first onDestroy, here over the whole scene, inactive
    // objects included.
    for (const Ref<Component>& c : all)
        if (c) disableIfLive(*c);
    for (const Ref<Component>& c : all) {
        if (!c || c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->created_) c->onDestroy();
    }
    // Drops the routines and the plain component pointers, so no later frame step or resume pass
    // reaches a destroyed component. The objects themselves are not deleted here.
    scene.routines_.clear();
    scene.startedRoutines_.clear();
    scene.frameOrder_.clear();
    scene.joining_.clear();
}

void Lifecycle::quit(Scene& scene) {
    std::vector<Ref<Component>> all;
    scene.forEachObject([&](SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        for (const auto& c : object.components()) all.emplace_back(*c);
    });
    // Disabled components are told too, as long as they were created and their object is active.
    // No state changes, so this does not replace teardown.
    for (const Ref<Component>& c : all)
        if (c && c->created_ && !c->destroyed_) c->onQuit();
}

void Lifecycle::tap(Component& component) {
    // A component that is disabled or on an inactive object misses the event; it is not kept for
    // later.
    if (component.isActiveAndEnabled()) component.onTap();
}

void Lifecycle::triggerStay(Component& component, BoxCollider2D& other) {
    if (component.isActiveAndEnabled()) component.onTriggerStay(other);
}

}  // namespace zenvi::platform
