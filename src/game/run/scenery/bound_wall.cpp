/*
 * Moves a kinematic body along with the right edge of the camera's view in each fixed step, and
 * shares its position through a static getter. It stands still until the follow camera is ready.
 */
#include "game/run/scenery/bound_wall.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/contracts/i_follow_camera.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {
namespace {

struct WallState {
    Vec3 position;
};

}  // namespace

Vec3 BoundWall::Position() {
    return Shared<WallState>().position;
}

void BoundWall::OnCreate() {
    body = &GetObject().Require<Rigidbody>();
    body->SetType(BodyType::Kinematic);
    Bootstrapper::OnReadyAddListener(this, [this](IfollowCamera& follower) { camera = &follower.GetCamera(); });
}

void BoundWall::OnFixedUpdate() {
    if (!camera) return;
    // With the edge at 10 and an offset of 6, the wall goes to x 16 and keeps its height.
    body->MovePosition({camera->WorldView().max.x + offset, body->Position().y});
    Shared<WallState>().position = GetObject().Position();
}

}  // namespace pellowin
