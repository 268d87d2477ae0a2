// World values of transforms, composed through the parent chain.
#include "platform/transform.h"

#include "platform/scene_object.h"

namespace zenvi::platform {

namespace {

// World values are worked out on each call by climbing the parent chain to the root, so nothing is
// cached and a change to a parent shows at once in its children. The setters run that composition
// backwards, storing the local value that gives the requested world value under the parent as it
// stands now.
bool isIdentity(Quat q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }

Vec3 scaled(Vec3 v, Vec3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

}  // namespace

Vec3 Transform::position() const {
    const SceneObject* parent = owner_->parent();
    if (parent == nullptr) return localPosition_;
    const Transform& p = parent->transform();
    const Quat parentRotation = p.rotation();
    // Scale comes before rotation because it acts along the parent's own axes; swapped, an uneven
    // scale would stretch the wrong direction.
    Vec3 offset = scaled(localPosition_, p.lossyScale());
    if (!isIdentity(parentRotation)) offset = rotate(parentRotation, offset);
    return p.position() + offset;
}

void Transform::setPosition(Vec3 worldPosition) {
    const SceneObject* parent = owner_->parent();
    if (parent == nullptr) {
        localPosition_ = worldPosition;
        return;
    }
    const Transform& p = parent->transform();
    Vec3 offset = worldPosition - p.position();
    const Quat parentRotation = p.rotation();
    if (!isIdentity(parentRotation)) offset = rotate(conjugate(parentRotation), offset);
    const Vec3 s = p.lossyScale();
    // Undoes position() in reverse order, rotation first and then scale. An axis scaled to zero
    // cannot be inverted, so it gets 0 instead of a division by zero.
    localPosition_ = {s.x != 0.0f ? offset.x / s.x : 0.0f, s.y != 0.0f ? offset.y / s.y : 0.0f,
                      s.z != 0.0f ? offset.z / s.z : 0.0f};
}

Quat Transform::rotation() const {
    const SceneObject* parent = owner_->parent();
    if (parent == nullptr) return localRotation_;
    return parent->transform().rotation() * localRotation_;
}

void Transform::setRotation(Quat worldRotation) {
    const SceneObject* parent = owner_->parent();
    // The conjugate undoes a rotation only while the parent's quaternion has unit length.
    localRotation_ = parent == nullptr ? worldRotation : conjugate(parent->transform().rotation()) * worldRotation;
}

Vec3 Transform::lossyScale() const {
    const SceneObject* parent = owner_->parent();
    if (parent == nullptr) return localScale_;
    return scaled(parent->transform().lossyScale(), localScale_);
}

void Transform::copyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace zenvi::platform
