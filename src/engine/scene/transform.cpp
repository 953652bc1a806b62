/*
 * Turns local poses into world values on demand and marks them stale when a pose changes. The
 * hidden scene root counts as no parent, so top-level objects use their local values as world
 * values.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace pellowin {

Object* Transform::Parent() const {
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

Rotation Transform::WorldRotation() const {
    return Parent() ? parent->WorldRotation() * localRotation : localRotation;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetWorldRotation(const Rotation& rotation) {
    SetLocalRotation(Parent() ? parent->WorldRotation().Inverse() * rotation : rotation);
}

void Transform::Invalidate() {
    isWorldStale = true;
    if (hasWatchers) static_cast<Object*>(this)->NotifyMoved();
    for (Object* child : children) {
        // A stale child has only stale descendants, so its branch can be skipped.
        if (!child->isWorldStale) child->Invalidate();
    }
}

void Transform::UpdateWorld() const {
    world = Matrix::FromPose(localPosition, localRotation, localScale);
    // Asking the parent for its matrix first refreshes the ancestors below the hidden root, so
    // this object does not become fresh under a stale one.
    if (Parent()) world = parent->LocalToWorld() * world;
    isWorldStale = false;
}

}  // namespace pellowin
