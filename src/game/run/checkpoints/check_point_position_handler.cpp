/*
 * Places the checkpoint's body in each fixed step while its controller is enabled: first on a line
 * that moves with the camera, then for good at the position recorded in Init. The collider is
 * switched off in Init and follows IsFixed from then on, and once IsFixed is set it is not cleared
 * again.
 */
#include "game/run/checkpoints/check_point_position_handler.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/contracts/i_follow_camera.h"
#include "game/frame/bootstrapper.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/run/scenery/spaceship_idle.h"

namespace pellowin {

void CheckPointPositionHandler::Fields(FieldList& fields) {
    fields.Add("offset", offset);
    fields.Add("m_Collider2D", m_Collider2D).Required();
    fields.Add("SpaceshipIdle", SpaceshipIdle);
}

void CheckPointPositionHandler::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &CheckPointPositionHandler::Init);
}

void CheckPointPositionHandler::Init(IfollowCamera& followCamera) {
    m_rigidbody2D = &GetObject().Require<Rigidbody>();
    m_checkpointController = &GetObject().Require<CheckPointController>();
    m_camera = &followCamera.GetCamera();
    startPosition = GetObject().Position().XY();
    m_Collider2D->SetEnabled(false);
}

void CheckPointPositionHandler::OnFixedUpdate() {
    // Init sets the camera after the controller, so a camera that is there means the controller
    // may be used too.
    if (!m_camera || !m_checkpointController->IsEnabled()) return;
    if (IsFixed) {
        // The step that pins the body does not come through here, so the idle motion starts a step
        // later, when the body has been sent to its place.
        if (SpaceshipIdle && !SpaceshipIdle->IsRunning()) SpaceshipIdle->SetEnabled(true);
        return;
    }

    const float ridingX = m_camera->WorldView().max.x + offset;
    // With an offset of 6 and the view's right edge at 40, the line is at 46: a start at 50 keeps
    // riding, while one at 46 or less is pinned.
    IsFixed = startPosition.x <= ridingX;
    m_rigidbody2D->SetPosition(IsFixed ? startPosition : Vec2{ridingX, m_rigidbody2D->Position().y});
    m_Collider2D->SetEnabled(IsFixed);
}

}  // namespace pellowin
