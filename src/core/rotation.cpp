/*
 * Builds rotations from angles or a direction, reads the angles back, blends rotations and maps
 * vectors and rectangles. Angles become quaternions through the half-angle form in AboutAxis, and
 * Euler goes back by way of the axes that FromPose computes. The formulas expect quaternions of
 * unit length, and of the functions here only Slerp normalizes its result.
 */
#include "core/rotation.h"

namespace pellowin {
namespace {

float Dot(const Rotation& a, const Rotation& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Rotation AboutAxis(Vec3 axis, Degrees angle) {
    // `axis` must have unit length. A turn of 90 about z gives z and w of about 0.707, the sine
    // and cosine of 45.
    const Vec2 half = Vec2::FromAngle(angle / 2);
    return {axis.x * half.y, axis.y * half.y, axis.z * half.y, half.x};
}

}  // namespace

Rotation Rotation::AboutZ(Degrees angle) {
    return AboutAxis({0, 0, 1}, angle);
}

Rotation Rotation::FromEuler(Vec3 degrees) {
    if (degrees.x == 0 && degrees.y == 0) return AboutZ(degrees.z);
    return AboutAxis({0, 1, 0}, degrees.y) * AboutAxis({1, 0, 0}, degrees.x) * AboutZ(degrees.z);
}

Rotation Rotation::LookAlong(Vec3 forward) {
    const Degrees yaw = Vec2{forward.z, forward.x}.Angle();
    // The y is negated because a positive turn about x tips +z toward -y, so looking up needs a
    // negative pitch.
    const Degrees pitch = Vec2{std::hypot(forward.x, forward.z), -forward.y}.Angle();
    return FromEuler({pitch, yaw, 0});
}

Degrees Rotation::AngleZ() const {
    return Vec2{1 - 2 * (y * y + z * z), 2 * (x * y + w * z)}.Angle();
}

Vec3 Rotation::Euler() const {
    const Matrix axes = Matrix::FromPose({}, *this, Vec3::Uniform(1));
    // Rounding can push the sine slightly past 1, where `asin` would give NaN.
    const Degrees pitch = std::asin(Clamp(-axes.forward.y, -1.0f, 1.0f)) * kRadToDeg;
    const Degrees yaw = Vec2{axes.forward.z, axes.forward.x}.Angle();
    const Degrees roll = Vec2{axes.up.y, axes.right.y}.Angle();
    return {Repeat(pitch, 360), Repeat(yaw, 360), Repeat(roll, 360)};
}

Rotation Rotation::operator*(const Rotation& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Rotation::operator*(Vec3 vector) const {
    const Vec3 axis{x, y, z};
    const Vec3 twist = Cross(axis, vector) * 2;
    return vector + twist * w + Cross(axis, twist);
}

Rotation Slerp(const Rotation& from, const Rotation& to, float t) {
    constexpr float kAlmostParallel = 0.9995f;
    t = Clamp01(t);
    const float cosine = Dot(from, to);
    float a = 1 - t;
    float b = t;
    // Close to parallel, both sines approach 0 and the plain linear weights are near enough. The
    // usual division by the sine of the arc is left out, since the sum is normalized below.
    if (std::abs(cosine) < kAlmostParallel) {
        const float arc = std::acos(std::abs(cosine));
        a = std::sin(a * arc);
        b = std::sin(b * arc);
    }
    // A quaternion and its negative are the same rotation, so flipping one side takes the shorter
    // arc.
    if (cosine < 0) b = -b;
    const Rotation sum{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b};
    const float length = std::sqrt(Dot(sum, sum));
    return {sum.x / length, sum.y / length, sum.z / length, sum.w / length};
}

Degrees AngleBetween(const Rotation& a, const Rotation& b) {
    return 2 * std::acos(Clamp01(std::abs(Dot(a, b)))) * kRadToDeg;
}

Rotation RotateTowards(const Rotation& from, const Rotation& to, Degrees maxAngle) {
    const Degrees gap = AngleBetween(from, to);
    // As long as `maxAngle` is not negative, a gap of 0 returns `to` here and never reaches the
    // division.
    return gap <= maxAngle ? to : Slerp(from, to, maxAngle / gap);
}

Matrix Matrix::FromPose(Vec3 position, const Rotation& rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    return {Vec3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.x,
            Vec3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.y,
            Vec3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.z, position};
}

Rect Matrix::ApplyToRect(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both sides: a 4 by 2 rectangle turned by 90 becomes 2
    // wide and 4 high.
    return Rect::Around(ApplyToPoint(rect.Center()).XY(), {std::abs(right.x * size.x) + std::abs(up.x * size.y),
                                                           std::abs(right.y * size.x) + std::abs(up.y * size.y)});
}

Matrix Matrix::Inverse() const {
    const float volume = Dot(right, Cross(up, forward));
    // This also catches subnormal, infinite and NaN volumes, which would spoil the divisions
    // below.
    if (!std::isnormal(volume)) return {{}, {}, {}, {}};
    const Vec3 a = Cross(up, forward) / volume;
    const Vec3 b = Cross(forward, right) / volume;
    const Vec3 c = Cross(right, up) / volume;
    // `a`, `b` and `c` are the rows of the inverse, but a Matrix stores columns, so they are
    // transposed here. The new origin takes the old one back to zero.
    return {{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, -Vec3{Dot(a, origin), Dot(b, origin), Dot(c, origin)}};
}

}  // namespace pellowin
