// Scene object hierarchy: activity, parents and sibling order, components.
#include "platform/scene_object.h"

#include <algorithm>
#include <cassert>

#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/scene.h"

namespace zenvi::platform {

// Keeps an object's place in the tree and its activity flags in step. Moving an object takes its
// owning pointer out of one sibling list and appends it to another. Whether it is active in the
// hierarchy is stored, not computed on demand, so a change of the own flag or the parent is pushed
// down the subtree at once. Lifecycle is told afterwards, and only if the stored result changed
// and the scene is not loading.
SceneObject::SceneObject(Scene& scene, std::string name)
    : Object(scene.engine()), scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components go first, while this object is still whole.
    children_.clear();
    components_.clear();
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool wasActive = activeInHierarchy_;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    // Under an inactive parent, for example, switching the own flag from false to true leaves the
    // result false, so nothing is activated until the parent is shown.
    if (wasActive == activeInHierarchy_ || scene_->isLoading()) return;
    if (activeInHierarchy_) {
        Lifecycle::activateTree(*this);
    } else {
        Lifecycle::deactivateTree(*this);
    }
}

void SceneObject::updateActiveInHierarchy(bool parentActive) {
    // A child switched off by its own flag stays inactive when its parent is shown again.
    activeInHierarchy_ = !isTemplate_ && parentActive && activeSelf_;
    for (auto& c : children_) c->updateActiveInHierarchy(activeInHierarchy_);
}

namespace {

using Siblings = std::vector<std::unique_ptr<SceneObject>>;

std::unique_ptr<SceneObject> takeFrom(Siblings& siblings, const SceneObject& object) {
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    assert(it != siblings.end());
    // Moved out before the erase, which would otherwise delete the object.
    std::unique_ptr<SceneObject> taken = std::move(*it);
    siblings.erase(it);
    return taken;
}

}  // namespace

void SceneObject::setParent(SceneObject* newParent) {
    assert(newParent != this);
    assert(!newParent || &newParent->scene() == scene_);
    // The old list must be chosen before parent_ and isTemplate_ change, since both decide which
    // list it is.
    Siblings& from = parent_ ? parent_->children_ : (isTemplate_ ? scene_->templates_ : scene_->roots_);
    std::unique_ptr<SceneObject> self = takeFrom(from, *this);
    parent_ = newParent;
    // Without a new parent the flag stays, so a detached template goes to the scene's templates
    // and not to its roots.
    if (newParent) isTemplate_ = newParent->isTemplate_;
    Siblings& to = newParent ? newParent->children_ : (isTemplate_ ? scene_->templates_ : scene_->roots_);
    to.push_back(std::move(self));
    const bool wasActive = activeInHierarchy_;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (wasActive == activeInHierarchy_ || scene_->isLoading()) return;
    if (activeInHierarchy_) {
        Lifecycle::activateTree(*this);
    } else {
        Lifecycle::deactivateTree(*this);
    }
}

void SceneObject::setAsLastSibling() {
    Siblings& siblings = parent_ ? parent_->children_ : (isTemplate_ ? scene_->templates_ : scene_->roots_);
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    // Shifts the later siblings down by one and keeps their order: moving B in A, B, C, D gives A,
    // C, D, B. For the last sibling nothing moves.
    std::rotate(it, it + 1, siblings.end());
}

std::size_t SceneObject::siblingIndex() const {
    const Siblings& siblings = parent_ ? parent_->children_ : (isTemplate_ ? scene_->templates_ : scene_->roots_);
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    components_.push_back(std::move(component));
    // Reported only once the component is in the list, so code run from here can already find it
    // with getComponent().
    Lifecycle::componentAttached(added);
}

void SceneObject::destroy() { engine().destroy(*this); }

}  // namespace zenvi::platform
