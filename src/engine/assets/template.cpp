/*
 * Clones an object while it is detached and then attaches it to the parent, so that its pose is in
 * place first.
 */
#include "engine/assets/template.h"

namespace pellowin {

Object& Instantiate(const Object& original, Object* parent) {
    Object& copy = Scene::Current().CloneDetached(original);
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

Object& Instantiate(const Object& original, Vec3 position, const Rotation& rotation, Object* parent) {
    Object& copy = Scene::Current().CloneDetached(original);
    // The copy has no parent yet, so the world pose is converted to the parent's space here, and
    // SetParent keeps it.
    copy.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.SetLocalRotation(parent ? parent->WorldRotation().Inverse() * rotation : rotation);
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

}  // namespace pellowin
