#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace pellowin {

/// Moves its object up, or to the right, and back again without end.
class Sweep final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    float moveDistance = 2;
    /// Of one way.
    Seconds moveDuration = 1;
    Ease easeType = Ease::InOutSine;
    bool horizontal = false;
};

}  // namespace pellowin
