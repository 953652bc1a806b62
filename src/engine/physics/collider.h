#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace pellowin {

class PhysicsWorld;
class Rigidbody;

/// A shape that bodies bump into and queries find. It belongs to the nearest `Rigidbody` on or above its object and
/// is static without one. It follows its object's pose, scale, layer and activity.
///
/// A trigger stops nothing; it reports what it overlaps, on the layers that its own layer meets.
class Collider : public Component {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    /// Null for a static collider.
    Rigidbody* Body() const;
    /// In the world; where its object stands, while it is not running.
    Shape WorldShape() const;
    Rect Bounds() const { return WorldShape().Bounds(); }
    /// Counts up as colliders are created. It settles ties, so that no order depends on addresses.
    std::uint64_t Serial() const { return serial; }

protected:
    /// Call it when the shape's measures have changed.
    void MarkStale();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    virtual Shape ShapeAt(Vec2 center, Vec2 scale, Degrees angle) const = 0;

    void OnCreate() override;
    void OnEnable() override { MarkStale(); }
    void OnDisable() override { Detach(); }
    void OnLayerChanged() override;
    void OnMoved() override;

    Shape ShapeOnObject() const;
    void FollowObject();
    void Attach(Rigidbody* newOwner, const Shape& shape);
    void Detach();

    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    /// The share of its speed that a body keeps when it rebounds.
    float bounce = 0;

    PhysicsWorld* world = nullptr;
    Rigidbody* owner = nullptr;
    b2Fixture* fixture = nullptr;
    /// In its owner's frame, or in the world without one.
    Shape attachedShape;
    int indexedLayer = 0;
    std::uint64_t serial = 0;
    bool isStale = false;
};

/// What box and capsule colliders share: a size, in their object's units.
class SizedCollider : public Collider {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

private:
    Vec2 size{1, 1};
};

/// A rectangle of `size`.
class BoxCollider final : public SizedCollider {
    Shape ShapeAt(Vec2 center, Vec2 scale, Degrees angle) const override;
};

/// Round at the ends of its longer side.
class CapsuleCollider final : public SizedCollider {
    Shape ShapeAt(Vec2 center, Vec2 scale, Degrees angle) const override;
};

/// On an unevenly scaled object it follows the larger scale.
class CircleCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    float Radius() const { return radius; }

private:
    Shape ShapeAt(Vec2 center, Vec2 scale, Degrees angle) const override;

    float radius = 0.5f;
};

/// What `OnCollisionEnter` is told.
struct Collision {
    Collider& other;
    Vec2 point;
    /// Away from `other`.
    Vec2 normal;
};

}  // namespace pellowin
