#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Camera;
class Rigidbody;

/// An invisible wall that stays `offset` beyond the right edge of the view.
class BoundWall final : public Component {
public:
    /// Where it last stood.
    static Vec3 Position();

    void Fields(FieldList& fields) override { fields.Add("offset", offset); }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    float offset = 6;
    Ref<Rigidbody> body;
    Ref<Camera> camera;
};

}  // namespace pellowin
