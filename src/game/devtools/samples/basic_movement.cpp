/*
 * Reads the input once a frame and applies it to the body in the fixed step, with `h` and
 * `jumpPressed` carrying it from one to the other.
 */
#include "game/devtools/samples/basic_movement.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/input.h"

namespace pellowin {
namespace {

constexpr Vec2 kGroundProbeOffset{0, -0.6f};
constexpr float kGroundProbeRadius = 0.15f;

}  // namespace

void BasicMovement::Fields(FieldList& fields) {
    fields.Add("moveType", moveType);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("force", force);
    fields.Add("maxSpeed", maxSpeed);
    fields.Add("jumpForce", jumpForce);
    fields.Add("canJumpInAir", canJumpInAir);
}

void BasicMovement::OnCreate() {
    body = &GetObject().Require<Rigidbody>();
}

void BasicMovement::OnUpdate() {
    const Input& input = Shared<Input>();
    h = input.HorizontalAxis();
    // The press is only set here and is cleared by the fixed step, so it is not lost in a frame
    // that has no such step.
    if (input.WasKeyPressed("Space")) jumpPressed = true;
}

void BasicMovement::OnFixedUpdate() {
    Walk();
    // The exchange comes first, so a press in mid-air is used up and does not cause a jump on
    // landing.
    if (std::exchange(jumpPressed, false) && (canJumpInAir || IsGrounded())) Jump();
}

void BasicMovement::Walk() {
    float speed = h * moveSpeed;
    if (moveType == MoveType::Force) {
        body->AddImpulse({h * force * Time::kFixedStep, 0});
        speed = Clamp(body->Velocity().x, -maxSpeed, maxSpeed);
    }
    body->SetVelocity({speed, body->Velocity().y});
}

void BasicMovement::Jump() {
    // Vertical speed is cleared first, so a jump while falling is as strong as one from rest.
    body->SetVelocity({body->Velocity().x, 0});
    body->AddImpulse({0, jumpForce});
}

bool BasicMovement::IsGrounded() const {
    const Vec2 feet = GetObject().Position().XY() + kGroundProbeOffset;
    // The circle reaches from 0.45 to 0.75 units below the origin (0.6 less and plus 0.15), and
    // any collider in it counts as ground.
    return !Physics::OverlapAll(Shape::Circle(feet, kGroundProbeRadius)).empty();
}

}  // namespace pellowin
