/*
 * Defines the vectors for the plane and the world and an axis-aligned rectangle as small value
 * types whose operators return new values. A Vec2 turns into a Vec3 by itself with z 0, while the
 * way back needs an explicit call. Rectangles may come out inverted, and the emptiness test
 * accounts for that.
 */
#pragma once

#include "core/maths.h"

namespace pellowin {

/// A vector shorter than this has no direction.
inline constexpr float kMinDirectionLength = 1e-5f;

/// A point or direction in the plane: x to the right, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    /// The unit vector at `angle`, counter-clockwise from +x.
    static Vec2 FromAngle(Degrees angle) { return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)}; }

    float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Between -180 and 180, so it jumps from one end to the other where a direction crosses -x.
    Degrees Angle() const { return std::atan2(y, x) * kRadToDeg; }
    /// Zero when it has no direction.
    Vec2 Normalized() const;
    // Counter-clockwise for a positive angle: (1, 0) turned by 90 degrees becomes (0, 1), within
    // rounding.
    Vec2 Rotated(Degrees angle) const;
    Vec2 ClampedTo(float maxLength) const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Component by component; `Dot` gives the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, with no tolerance for rounding.
    bool operator==(const Vec2&) const = default;
};

/// A point or direction in the world; z is depth.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Not explicit, so `Distance` and the other Vec3 functions also accept a Vec2.
    constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    static constexpr Vec3 Uniform(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {x, y}; }
    float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero when it has no direction.
    Vec3 Normalized() const;
    Vec3 ClampedTo(float maxLength) const;

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    bool operator==(const Vec3&) const = default;
};

// Positive when the two point less than 90 degrees apart, 0 at a right angle.
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order matters: +x with +y gives +z, and +y with +x gives -z.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

// Lands exactly on `target` once it is within `maxDistance`, so repeated steps end there and do
// not pass it.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
// `velocity` carries the motion from one call to the next, so the caller keeps one variable for
// each moving value. A step of 0 or less changes nothing.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, Seconds smoothTime, float maxSpeed, Seconds step);

/// An axis-aligned rectangle, by its lowest and highest corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    // A centre of (5, 5) and a size of (4, 2) give the corners (3, 4) and (7, 6).
    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    // Also true for inverted corners, which is how `Intersection` reports rectangles that lie
    // apart.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Points on the edges count as inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Strict, unlike `Contains`: rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && max.x > other.min.x && min.y < other.max.y && max.y > other.min.y;
    }
    Rect Intersection(const Rect& other) const;
    // An empty rectangle still counts with its corners, so joining with a default `Rect` pulls in
    // the origin.
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

}  // namespace pellowin
