/*
 * Turns a box in an object's own units into a physics query in the world, and keeps its sides
 * above zero.
 */
#include "game/weapons/contact/hit_box.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace pellowin {

void HitBox::Validate() {
    constexpr float kShortestSide = 0.01f;
    size = {std::max(size.x, kShortestSide), std::max(size.y, kShortestSide)};
}

std::span<Collider*> HitBox::Overlap(const Object& carrier, std::span<Collider*> buffer) const {
    // A mirrored carrier has a negative scale, hence the absolute values: a side of 2 at a scale
    // of -1.5 becomes 3.
    const Vec2 scaled = size * carrier.WorldScale().XY();
    const Shape box =
        Shape::Box(carrier.TransformPoint(offset).XY(), {std::abs(scaled.x), std::abs(scaled.y)}, carrier.Angle());
    return Physics::Overlap(box, ContactFilter::Solid(layers), buffer);
}

}  // namespace pellowin
