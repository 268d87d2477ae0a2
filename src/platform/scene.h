// A scene: the loaded hierarchy of scene objects, its templates, and the frame machinery that runs them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

namespace zenvi::platform {

class Engine;
class Lifecycle;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }

    // A new active object at the end of the parent's children (or of the roots).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A new template: kept with the scene, outside its hierarchy, copied by instantiate().
    SceneObject& createTemplate(std::string name);
    // Copies an object (a template or a live object) with its components and children into the scene.
    // References inside the copied tree are pointed at the copies.
    SceneObject& instantiate(const SceneObject& source, SceneObject* parent = nullptr);

    // The first object in hierarchy order with this name that is active in the hierarchy.
    SceneObject* find(std::string_view name) const;
    // The first object with this name, active or not.
    SceneObject* findIncludingInactive(std::string_view name) const;

    std::span<const std::unique_ptr<SceneObject>> roots() const { return roots_; }
    std::span<const std::unique_ptr<SceneObject>> templates() const { return templates_; }
    // Visits every object of the hierarchy, parents before children, in sibling order.
    void forEachObject(const std::function<void(SceneObject&)>& visit) const;

    // True while the scene's builder runs: components are created only once it has finished.
    bool isLoading() const { return loading_; }

private:
    friend class Engine;
    friend class Lifecycle;
    friend class SceneObject;

    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
        Wake wake;
        std::uint64_t suspendedFrame = 0;
        double dueTime = 0.0;
    };
    struct DelayedDestroy {
        Ref<SceneObject> target;
        double dueTime;
    };

    Engine* engine_;
    std::string name_;
    bool loading_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;

    // Frame machinery, driven by Lifecycle.
    std::vector<Component*> frameOrder_;      // created components, by execution order then creation
    std::vector<Component*> joining_;         // created this frame; merged into frameOrder_ next frame
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<RunningRoutine> routines_;
    std::vector<RunningRoutine> startedRoutines_;  // started during a resume pass
    std::vector<Ref<SceneObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool resumingRoutines_ = false;
};

// Builders of scenes by name: every scene of the game is made from data by one of these.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void add(std::string name, Builder builder);
    // For families of scenes (a puzzle scene per puzzle key): the matcher gives a builder or none.
    void addFamily(std::function<Builder(std::string_view name)> matcher);
    // The builder for a name, or an empty function when the build has no such scene.
    Builder find(std::string_view name) const;
    bool contains(std::string_view name) const { return static_cast<bool>(find(name)); }
    std::vector<std::string> names() const;

private:
    std::map<std::string, Builder, std::less<>> named_;
    std::vector<std::function<Builder(std::string_view)>> families_;
};

}  // namespace zenvi::platform
