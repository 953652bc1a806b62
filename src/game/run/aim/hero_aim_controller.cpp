/*
 * Bends two bones toward the target at the end of each frame, starting from the pose they have by
 * then. `Turn` blends that pose with the aimed rotation, limits the result relative to the parent,
 * and eases a remembered rotation toward it.
 */
#include "game/run/aim/hero_aim_controller.h"

#include "engine/scene/scene.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {
namespace {

Vec3 UnitVector(AimAxis axis) {
    constexpr Vec3 kByAxis[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    // The enumerator is the index, so the table must keep the order of `AimAxis`: `NegativeXAxis`
    // is 3 and gives {-1, 0, 0}.
    return kByAxis[static_cast<int>(axis)];
}

/// The shortest rotation that takes one unit vector onto another; none when `to` is zero.
Rotation FromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(from, to);
    const float w = 1 + Dot(from, to);
    const float length = std::sqrt(axis.LengthSquared() + w * w);
    // Opposite vectors, such as {1, 0, 0} and {-1, 0, 0}, make both the axis and `w` zero. The
    // half turn avoids dividing by that length.
    if (length < kMinDirectionLength) return Rotation::AboutZ(180);
    return {axis.x / length, axis.y / length, axis.z / length, w / length};
}

}  // namespace

void HeroAimController::Fields(FieldList& fields) {
    fields.Add("weaponPlaceholder", first.object);
    fields.Add("aimAxis1", first.axis);
    fields.Add("rotationSpeed", first.speed);
    fields.Add("offset1", first.offset);
    fields.Add("weaponPlaceholder2", second.object);
    fields.Add("aimAxis2", second.axis);
    fields.Add("rotationSpeed2", second.speed);
    fields.Add("offset2", second.offset);
    fields.Add("maxTurn2", second.maxTurn);
    fields.Add("target", target);
    fields.Add("heroController", heroController).Required();
    fields.Add("blend", blend);
}

void HeroAimController::OnStart() {
    for (Bone* bone : {&first, &second}) {
        if (bone->object) bone->cachedRotation = bone->object->WorldRotation();
    }
}

void HeroAimController::OnFrameEnd() {
    if (!target || heroController->HP() <= 0) return;
    // `Turn` works on world rotations, so if the bones share a chain the order counts: `first` is
    // solved after `second` has moved.
    Turn(second);
    Turn(first);
}

void HeroAimController::Turn(Bone& bone) const {
    if (!bone.object) return;
    const Rotation posed = bone.object->WorldRotation();
    const Vec3 direction = (target->Position() - bone.object->Position()).Normalized();
    const Rotation aimed = FromTo(posed * UnitVector(bone.axis), direction) * posed * Rotation::FromEuler(bone.offset);
    const Rotation desired =
        RotateTowards(bone.object->Parent()->WorldRotation(), Slerp(posed, aimed, blend), bone.maxTurn);
    // The easing starts from last frame's result and not from the bone, whose rotation a clip may
    // have rewritten since.
    bone.cachedRotation = Slerp(bone.cachedRotation, desired, Time::Delta() * bone.speed);
    bone.object->SetWorldRotation(bone.cachedRotation);
}

}  // namespace pellowin
