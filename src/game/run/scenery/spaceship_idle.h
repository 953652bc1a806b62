#pragma once

#include "engine/scene/component.h"

namespace pellowin {

/// Lets a decoration float in a slow circle around the place in its parent where it started.
class SpaceshipIdle final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// In radians a second.
    float moveSpeed = 0.5f;
    float moveAmount = 0.5f;
    Seconds randomOffset = 0;
    Vec3 startPos;
};

}  // namespace pellowin
