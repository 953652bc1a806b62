#pragma once

#include "core/vector.h"

namespace pellowin {

/// A circle, a box or a capsule. All three are a turned box, the core, grown by a radius.
struct Shape {
    Vec2 center;
    Vec2 coreSize;
    float radius = 0;
    Degrees angle = 0;

    static Shape Circle(Vec2 center, float radius);
    static Shape Box(Vec2 center, Vec2 size, Degrees angle = 0);
    /// Fills a box of that size and is round at the ends of its longer side.
    static Shape Capsule(Vec2 center, Vec2 size, Degrees angle = 0);

    /// The same shape, given in a frame that has that origin and is turned by that much.
    Shape Placed(Vec2 origin, Degrees turn) const;
    Rect Bounds() const;
    /// Equal but for the rounding of positions far from the origin.
    bool IsCloseTo(const Shape& other) const;
};

}  // namespace pellowin
