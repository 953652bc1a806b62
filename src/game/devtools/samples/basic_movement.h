#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Rigidbody;

enum class MoveType { Velocity, Force };

/// Walks its body with the left and right keys, and jumps with the space bar. It feels for ground below its feet, so
/// its own collider must end within 0.45 units below its origin.
class BasicMovement final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void Walk();
    void Jump();
    bool IsGrounded() const;

    MoveType moveType = MoveType::Velocity;
    float moveSpeed = 6;
    float force = 25;
    float maxSpeed = 6;
    float jumpForce = 12;
    bool canJumpInAir = false;

    Ref<Rigidbody> body;
    /// The horizontal input: -1, 0 or 1.
    float h = 0;
    bool jumpPressed = false;
};

}  // namespace pellowin
