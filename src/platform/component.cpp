// Component state changes that go through the lifecycle.
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/scene_object.h"

namespace zenvi::platform {

Component::Component(SceneObject& owner) : Object(owner.engine()), owner_(&owner), sequence_(owner.engine().nextSequence()) {}

// A copy starts its life afresh: fields are copied, the lifecycle state is not.
Component::Component(const Component& other)
    : Object(other), owner_(other.owner_), enabled_(other.enabled_), sequence_(other.engine().nextSequence()) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && created_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::startRoutine(Routine routine) { Lifecycle::startRoutine(*this, std::move(routine)); }

void Component::stopAllRoutines() { Lifecycle::stopRoutines(*this); }

}  // namespace zenvi::platform
