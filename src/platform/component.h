// Components: the behaviours attached to scene objects, and the lifecycle the engine runs them through.
#pragma once

#include <cassert>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/fields.h"
#include "platform/next_change.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace zenvi::platform {

class SceneObject;
class Transform;
class Lifecycle;
class BoxCollider2D;

// Base of every behaviour. The engine calls the hooks below through non-virtual entry points, so an
// override never has to call its base:
//   onCreate   once, when the scene object is first active in the hierarchy (even while disabled);
//   onEnable / onDisable  whenever the component becomes active and enabled, or stops being so;
//   onStart    once, before its first frame step, only while enabled and active;
//   onFrame    every frame while enabled and active, after it has started;
//   onDestroy  when the component or its scene object goes;
//   onQuit     when the application quits;
//   onTap      when a pointer goes down on a collider of its scene object;
//   onTriggerStay  at every physics step, for each collider overlapping a trigger of its scene object.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    virtual std::string_view className() const = 0;
    // Lower values are created and started first within a frame; ties go by creation order.
    virtual int executionOrder() const { return 0; }
    // Lists the fields under their design names (for the dump and for copying templates).
    virtual void visitFields(FieldVisitor&) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, created and its scene object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }
    bool isDestroyed() const { return destroyed_; }

    // The earliest game time at which this component's frame step may change anything, so that the engine may
    // sleep until then. The default keeps a component with a frame step stepped every frame; one that knows
    // better says so (kNoChangeDue: only input or another component can change what it does).
    virtual double nextChangeTime() const { return kChangesEveryFrame; }
    // False once the engine has found that this component has no frame step of its own.
    bool hasFrameStep() const { return frameStep_; }

    // Starts a timed routine owned by this component; it runs at once up to its first wait.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // A new component like this one, fields included, for the given owner.
    virtual std::unique_ptr<Component> clone(SceneObject& newOwner) const = 0;

    // Components are made by SceneObject::addComponent, which passes the owner first.
    explicit Component(SceneObject& owner);

protected:
    Component(const Component& other);

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    // The base step marks the component as one without a frame step, which never keeps the engine awake.
    virtual void onFrame() { frameStep_ = false; }
    virtual void onDestroy() {}
    virtual void onQuit() {}
    virtual void onTap() {}
    virtual void onTriggerStay(BoxCollider2D& /*other*/) {}

    // Copying a template gives the copy to its new owner.
    void setOwner(SceneObject& owner) { owner_ = &owner; }

private:
    friend class Lifecycle;

    SceneObject* owner_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool live_ = false;  // onEnable has run without a matching onDisable
    bool frameStep_ = true;
    std::uint64_t sequence_ = 0;
};

// The base that concrete components derive from: D names itself with
//     static constexpr std::string_view kClassName = "GameControl";
// and may set `static constexpr int kExecutionOrder` (default 0). Base is Component, or an abstract
// component class that a family shares (a Graphic, say), which must declare its own public constructor
// taking the owner: a constructor inherited through two levels would skip the family base's members.
template <class D, class Base = Component>
class ComponentOf : public Base {
public:
    std::string_view className() const override { return D::kClassName; }
    int executionOrder() const override {
        if constexpr (requires { D::kExecutionOrder; }) {
            return D::kExecutionOrder;
        } else {
            return 0;
        }
    }
    std::unique_ptr<Component> clone(SceneObject& newOwner) const override {
        auto copy = std::make_unique<D>(static_cast<const D&>(*this));
        copy->setOwner(newOwner);
        return copy;
    }

    using Base::Base;
};

// The component as a T, or none. For a final component class the names are compared first: most components
// asked are not the one sought, and a name turns them away far faster than a cast through the class tree does.
template <class T, class C>
    requires std::is_base_of_v<Component, std::remove_const_t<C>>
T* componentAs(C* component) {
    if constexpr (std::is_final_v<std::remove_const_t<T>> && requires { std::remove_const_t<T>::kClassName; }) {
        if (component->className() != std::remove_const_t<T>::kClassName) {
            assert(dynamic_cast<T*>(component) == nullptr && "a component class whose className() is not its own");
            return nullptr;
        }
    }
    return dynamic_cast<T*>(component);
}

}  // namespace zenvi::platform
