#pragma once

#include "core/vector.h"

namespace pellowin {

/// A rotation in three dimensions, as a unit quaternion. Most of the game only turns about z.
struct Rotation {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Counter-clockwise on the screen.
    static Rotation AboutZ(Degrees angle);
    /// Turns about z, then x, then y.
    static Rotation FromEuler(Vec3 degrees);
    /// Points the local +z axis along `forward`, keeping local +y as upright as it can.
    static Rotation LookAlong(Vec3 forward);

    /// Where the local +x axis points on the screen, from -180 to 180.
    Degrees AngleZ() const;
    /// The inverse of `FromEuler`, each angle from 0 to 360.
    Vec3 Euler() const;
    Rotation Inverse() const { return {-x, -y, -z, w}; }

    /// `other` first, then this one.
    Rotation operator*(const Rotation& other) const;
    Vec3 operator*(Vec3 vector) const;
    bool operator==(const Rotation&) const = default;
};

/// Along the shortest arc; `t` is clamped to 0..1.
Rotation Slerp(const Rotation& from, const Rotation& to, float t);
Degrees AngleBetween(const Rotation& a, const Rotation& b);
Rotation RotateTowards(const Rotation& from, const Rotation& to, Degrees maxAngle);

/// An affine map: where it takes the three axes and the origin.
struct Matrix {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec3 origin;

    static Matrix FromPose(Vec3 position, const Rotation& rotation, Vec3 scale);

    Vec3 ApplyToVector(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    Vec3 ApplyToPoint(Vec3 p) const { return ApplyToVector(p) + origin; }
    /// The smallest rectangle that holds the mapped one.
    Rect ApplyToRect(const Rect& rect) const;
    /// A flattened map has no inverse; it gives the one that takes everything to the origin.
    Matrix Inverse() const;

    /// `other` first, then this one.
    Matrix operator*(const Matrix& other) const {
        return {ApplyToVector(other.right), ApplyToVector(other.up), ApplyToVector(other.forward),
                ApplyToPoint(other.origin)};
    }
};

}  // namespace pellowin
