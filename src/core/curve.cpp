#include "core/curve.h"

#include <algorithm>

namespace pellowin {

float Curve::Evaluate(float x) const {
    if (points.empty()) return 0;
    if (!(x > points.front().x)) return points.front().y;
    if (x >= points.back().x) return points.back().y;

    const std::size_t next = std::ranges::upper_bound(points, x, {}, &Vec2::x) - points.begin();
    const Vec2 from = points[next - 1];
    const Vec2 span = points[next] - from;
    // Multiplying before dividing, in double, keeps whole prices whole at whole levels.
    if (shape == Shape::Linear) return static_cast<float>(from.y + double{span.y} * (x - from.x) / span.x);

    const float t = (x - from.x) / span.x;
    const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

/// Flat at the ends and at every peak; elsewhere the harmonic mean of both sides, which cannot overshoot.
float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == points.size()) return 0;
    const Vec2 before = points[index] - points[index - 1];
    const Vec2 after = points[index + 1] - points[index];
    if (before.y * after.y <= 0) return 0;
    return 2 / (before.x / before.y + after.x / after.y);
}

}  // namespace pellowin
