#pragma once

#include "core/vector.h"

namespace pellowin {

/// What enemies know of the tower, as of its last moving step. Reach it as `Shared<TowerState>()`.
struct TowerState {
    Vec2 Position;
    float TowerPositionX = 0;
    /// 0 when it stands.
    float TargetSpeed = 0;
};

}  // namespace pellowin
