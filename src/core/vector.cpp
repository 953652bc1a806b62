/*
 * Implements the longer vector and rectangle operations, with the Vec2 forms of normalising and
 * clamping passing through Vec3 at z 0 so that both share one rule for short vectors.
 */
#include "core/vector.h"

#include <algorithm>

namespace pellowin {

Vec2 Vec2::Normalized() const {
    return Vec3(*this).Normalized().XY();
}

Vec2 Vec2::Rotated(Degrees angle) const {
    const Vec2 turn = FromAngle(angle);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

Vec2 Vec2::ClampedTo(float maxLength) const {
    return Vec3(*this).ClampedTo(maxLength).XY();
}

Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > kMinDirectionLength ? *this / length : Vec3{};
}

Vec3 Vec3::ClampedTo(float maxLength) const {
    const float length = Length();
    // The second test prevents a division by 0 when `maxLength` is negative and the vector is
    // zero.
    return length > maxLength && length > 0 ? *this * (maxLength / length) : *this;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 gap = target - current;
    return gap.Length() <= maxDistance ? target : current + gap.Normalized() * maxDistance;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, Seconds smoothTime, float maxSpeed, Seconds step) {
    constexpr Seconds kShortestTime = 1e-4f;
    if (step <= 0) return current;

    smoothTime = std::max(smoothTime, kShortestTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * step);
    // A far target is treated as a nearer one: with `maxSpeed` 10 and `smoothTime` 0.5, the lag
    // counts as at most 5.
    const Vec3 lag = (current - target).ClampedTo(maxSpeed * smoothTime);
    const Vec3 push = (velocity + lag * frequency) * step;
    const Vec3 next = current - lag + (lag + push) * decay;

    // Positive when `next` lies beyond the target as seen from `current`. The motion then ends on
    // the target with no velocity, so it cannot swing back.
    const bool overshot = Dot(target - current, next - target) > 0;
    velocity = overshot ? Vec3{} : (velocity - push * frequency) * decay;
    return overshot ? target : next;
}

Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

}  // namespace pellowin
