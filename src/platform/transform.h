// Position, orientation and scale of a scene object relative to its parent, and in the world.
#pragma once

#include "platform/math.h"

namespace zenvi::platform {

class SceneObject;

// Local values are stored; world values are composed through the parents on request. Objects under
// a screen-space canvas measure positions in screen pixels, since the canvas sits at the origin.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) { localPosition_ = position; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation) { localRotation_ = rotation; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }

    // Turns about the object's own axes: local := local ⊗ turn.
    void rotateLocal(Quat turn) { localRotation_ = localRotation_ * turn; }

    Vec3 position() const;
    void setPosition(Vec3 worldPosition);
    Quat rotation() const;
    void setRotation(Quat worldRotation);
    Vec3 lossyScale() const;

    // Copies the local values of another transform.
    void copyLocalFrom(const Transform& other);

private:
    SceneObject* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace zenvi::platform
