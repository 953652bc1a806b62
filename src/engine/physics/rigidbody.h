#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

class b2Body;

namespace pellowin {

class PhysicsWorld;

enum class BodyType {
    Dynamic,    ///< Falls, is pushed and pushes.
    Kinematic,  ///< Goes only where it is sent, and pushes dynamic bodies aside.
    Static,
};

/// Lets the physics move its object. The colliders on the object and below it, down to the next body, are its shape.
///
/// Inside a fixed step the object stands where the body is; in the rest of a frame it is shown between its last two
/// places. Writing the object's pose puts the body there. Everything may be set while the object is inactive;
/// switching the body off stops it.
class Rigidbody final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    BodyType Type() const { return type; }
    void SetType(BodyType value);
    void SetGravityScale(float value);
    void SetFreezeRotation(bool frozen);

    Vec2 Position();
    /// Jumps there at once, with its object.
    void SetPosition(Vec2 position);
    /// Travels there during the next physics step, pushing what is in the way. Its velocity stays as it is.
    void MovePosition(Vec2 position) { destination = position; }
    Degrees Angle();
    void SetAngle(Degrees angle);

    /// In units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    /// In degrees a second, counter-clockwise.
    void SetAngularVelocity(float value);
    /// Changes a dynamic body's velocity by `impulse` / mass.
    void AddImpulse(Vec2 impulse);

private:
    friend class Collider;
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position;
        Degrees angle = 0;

        bool operator==(const Pose&) const = default;
    };

    void OnCreate() override { WatchTransform(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    void FollowObject();
    void JumpTo(Pose pose);
    void ApplyMass();
    void BeginStep();
    void EndStep();
    /// Puts the object that far between the body's last two poses.
    void Show(float fraction);
    Pose ObjectPose() const;

    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    PhysicsWorld* world = nullptr;
    /// Null while it is not running.
    b2Body* body = nullptr;
    std::vector<Collider*> colliders;
    /// The velocities while there is no `body`; during a `MovePosition`, the one to go back to.
    Vec2 keptVelocity;
    float keptAngularVelocity = 0;
    std::optional<Vec2> destination;
    Pose previous;
    Pose current;
    /// What the object was last told, and what it then answered. Any other answer is somebody else's writing.
    Pose shown;
    Pose expected;
    bool isStale = false;
    bool isShowing = false;
};

}  // namespace pellowin
