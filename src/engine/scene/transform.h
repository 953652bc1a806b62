#pragma once

#include <span>
#include <vector>

#include "core/ref.h"
#include "core/rotation.h"

namespace pellowin {

class Object;

/// The spatial half of an `Object`: its place in the hierarchy and its pose. World values are worked out on demand.
class Transform : public Tracked {
public:
    /// Null at the top of the scene.
    Object* Parent() const;
    /// The live list: do not create, reorder or reparent children while walking it (destroying them is fine).
    std::span<Object* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }

    Vec3 LocalPosition() const { return localPosition; }
    const Rotation& LocalRotation() const { return localRotation; }
    Degrees LocalAngle() const { return localRotation.AngleZ(); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { Write(localPosition, position); }
    void SetLocalRotation(const Rotation& rotation) { Write(localRotation, rotation); }
    void SetLocalAngle(Degrees angle) { SetLocalRotation(Rotation::AboutZ(angle)); }
    void SetLocalScale(Vec3 scale) { Write(localScale, scale); }

    Vec3 Position() const { return LocalToWorld().origin; }
    Rotation WorldRotation() const;
    Degrees Angle() const { return WorldRotation().AngleZ(); }
    /// The product of the scales down to here; exact unless something is turned inside an unevenly scaled parent.
    Vec3 WorldScale() const;
    /// A `Vec2` converts with z = 0; `SetPositionXY` keeps the depth.
    void SetPosition(Vec3 position);
    void SetPositionXY(Vec2 position) { SetPosition({position, Position().z}); }
    void SetWorldRotation(const Rotation& rotation);
    void SetAngle(Degrees angle) { SetWorldRotation(Rotation::AboutZ(angle)); }

    Vec3 Right() const { return WorldRotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return WorldRotation() * Vec3{0, 1, 0}; }
    Vec3 Forward() const { return WorldRotation() * Vec3{0, 0, 1}; }

    const Matrix& LocalToWorld() const {
        if (isWorldStale) UpdateWorld();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().ApplyToPoint(local); }
    Vec3 InverseTransformPoint(Vec3 point) const { return LocalToWorld().Inverse().ApplyToPoint(point); }

private:
    friend class Component;
    friend class Object;
    friend class Scene;

    Transform() = default;

    template <class T>
    void Write(T& part, const T& value) {
        if (part == value) return;
        part = value;
        if (!isWorldStale) Invalidate();
    }
    void Invalidate();
    void UpdateWorld() const;

    /// The scene's hidden root for a top-level object; null for that root and for the root of a template.
    Object* parent = nullptr;
    std::vector<Object*> children;
    Vec3 localPosition;
    Rotation localRotation;
    Vec3 localScale{1, 1, 1};
    mutable Matrix world;
    /// When it is set, it is set on every descendant too.
    mutable bool isWorldStale = true;
    bool isSceneRoot = false;
    bool hasWatchers = false;
};

}  // namespace pellowin
