#pragma once

#include "core/vector.h"
#include "engine/scene/component.h"

namespace pellowin {

class Camera;
class CheckPointController;
class IfollowCamera;
class Rigidbody;

/// Lets the live checkpoint ride just beyond the right edge of the view, so that its enemies never have far to walk,
/// until the camera reaches its place. There it is pinned, and only then can it be hit.
class CheckPointPositionHandler final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void Init(IfollowCamera& followCamera);

    /// Beyond the edge of the view.
    float offset = 6;
    Ref<Collider> m_Collider2D;
    Ref<class SpaceshipIdle> SpaceshipIdle;

    Ref<Camera> m_camera;
    Ref<Rigidbody> m_rigidbody2D;
    Ref<CheckPointController> m_checkpointController;
    Vec2 startPosition;
    bool IsFixed = false;
};

}  // namespace pellowin
