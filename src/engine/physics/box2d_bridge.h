#pragma once

#include <box2d/box2d.h>

#include "engine/physics/shape.h"

// For the sources of this folder only: nothing else sees Box2D.

namespace pellowin {

class Collider;

inline b2Vec2 ToBox2D(Vec2 value) {
    return {value.x, value.y};
}

inline Vec2 FromBox2D(b2Vec2 value) {
    return {value.x, value.y};
}

/// Box2D aborts on a number that is not finite, so such a value is turned away before it gets there.
inline bool IsFinite(Vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

inline Collider& ColliderOf(const b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

/// A `Shape` as Box2D takes it, made no thinner than Box2D can handle.
class Box2DShape {
public:
    explicit Box2DShape(const Shape& shape) : isCircle(shape.coreSize == Vec2{} && shape.radius > 0) {
        if (isCircle) {
            circle.m_p = ToBox2D(shape.center);
            circle.m_radius = shape.radius;
            return;
        }
        polygon.SetAsBox(std::max(shape.coreSize.x / 2, b2_linearSlop), std::max(shape.coreSize.y / 2, b2_linearSlop),
                         ToBox2D(shape.center), shape.angle * kDegToRad);
        polygon.m_radius = std::max(shape.radius, b2_polygonRadius);
    }

    const b2Shape* Get() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &polygon; }

private:
    bool isCircle;
    b2CircleShape circle;
    b2PolygonShape polygon;
};

}  // namespace pellowin
