/*
 * Helpers that wrap, step and convert single numbers. The angle functions build on Repeat, the
 * float SmoothDamp runs the vector one along x, and the conversions to int pass through
 * TruncateToInt64, which settles NaN and overflow before the cast.
 */
#include "core/maths.h"

#include "core/vector.h"

namespace pellowin {

float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 lies 1 from the middle of [0, 6] and gives 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

Degrees DeltaAngle(Degrees from, Degrees to) {
    // From 10 to 350 the turn is 340, which becomes -20; from 350 to 10, -340 wraps to 20.
    const Degrees turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
}

Degrees MoveTowardsAngle(Degrees current, Degrees target, Degrees maxDelta) {
    return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, Seconds smoothTime, float maxSpeed, Seconds step) {
    Vec3 carried{velocity, 0};
    const Vec3 result = SmoothDamp(Vec3{current, 0}, Vec3{target, 0}, carried, smoothTime, maxSpeed, step);
    velocity = carried.x;
    return result.x;
}

std::int64_t TruncateToInt64(double value) {
    // A double holds 2^63 exactly but not INT64_MAX, so the limit is compared in this form.
    constexpr double kLimit = 0x1p63;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return INT64_MAX;
    if (value <= -kLimit) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

int TruncateToInt(double value) {
    return SaturateToInt(TruncateToInt64(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}  // namespace pellowin
