/*
 * Builds circles, boxes and capsules in one form, so placing, bounding and comparing them need no
 * case for each kind.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace pellowin {
namespace {

constexpr float kLengthTolerance = 1e-3f;
constexpr Degrees kAngleTolerance = 0.01f;

Vec2 Abs(Vec2 value) {
    return {std::abs(value.x), std::abs(value.y)};
}

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    return {.center = center, .coreSize = {}, .radius = std::abs(radius)};
}

Shape Shape::Box(Vec2 center, Vec2 size, Degrees angle) {
    return {.center = center, .coreSize = Abs(size), .angle = angle};
}

Shape Shape::Capsule(Vec2 center, Vec2 size, Degrees angle) {
    size = Abs(size);
    const float width = std::min(size.x, size.y);
    // A size of 2 by 6 gives a core of 0 by 4 and a radius of 1.
    return {center, size - Vec2{width, width}, width / 2, angle};
}

Shape Shape::Placed(Vec2 origin, Degrees turn) const {
    return {origin + (turn == 0 ? center : center.Rotated(turn)), coreSize, radius, angle + turn};
}

Rect Shape::Bounds() const {
    Vec2 size = coreSize;
    if (angle != 0) {
        const Vec2 axis = Abs(Vec2::FromAngle(angle));
        // Projects the turned core on both axes: 4 by 2 turned by 90 degrees has the axis (0, 1)
        // and becomes 2 by 4. The radius is added afterwards, as it reaches equally far at any
        // angle.
        size = {Dot(coreSize, axis), Dot(coreSize, {axis.y, axis.x})};
    }
    return Rect::Around(center, size + Vec2{radius, radius} * 2);
}

bool Shape::IsCloseTo(const Shape& other) const {
    return Distance(center, other.center) < kLengthTolerance && Distance(coreSize, other.coreSize) < kLengthTolerance &&
           std::abs(radius - other.radius) < kLengthTolerance &&
           std::abs(DeltaAngle(angle, other.angle)) < kAngleTolerance;
}

}  // namespace pellowin
