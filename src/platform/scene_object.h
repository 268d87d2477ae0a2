// Scene objects: named, tagged, shown or hidden nodes of a scene that carry a transform and components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace zenvi::platform {

class Scene;
class Lifecycle;

class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // The object's own flag, and whether it and every parent are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Shows or hides the object; components below it are enabled, disabled and created as that changes.
    void setActive(bool active);

    Scene& scene() const { return *scene_; }
    // A template lives outside the hierarchy of its scene, never runs, and is copied on demand.
    bool isTemplate() const { return isTemplate_; }
    // Destruction has been requested; the object goes at the end of the frame.
    bool isPendingDestroy() const { return pendingDestroy_; }

    SceneObject* parent() const { return parent_; }
    std::span<const std::unique_ptr<SceneObject>> children() const { return children_; }
    SceneObject* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Moves the object under another parent (or to the scene's roots) at the end of its sibling list,
    // keeping its local values.
    void setParent(SceneObject* newParent);
    // Moves the object to the end of its parent's children, so it is drawn above its siblings.
    void setAsLastSibling();
    std::size_t siblingIndex() const;
    // The names from the root down, joined by "/".
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& component : components_)
            if (auto* match = componentAs<T>(component.get()); match && !match->isDestroyed()) return match;
        return nullptr;
    }
    // Searches this object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) return own;
        for (const auto& c : children_)
            if (T* found = c->getComponentInChildren<T>()) return found;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Requests destruction of this object and everything under it at the end of the frame.
    void destroy();

private:
    friend class Scene;
    friend class Lifecycle;

    void attach(std::unique_ptr<Component> component);
    void updateActiveInHierarchy(bool parentActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isTemplate_ = false;
    bool pendingDestroy_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

}  // namespace zenvi::platform
