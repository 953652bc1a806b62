#pragma once

#include "engine/animation/animator_controller.h"

/// The animator parameters through which an enemy's body and modules steer its state machine.
namespace pellowin::EnemyParameters {

inline constexpr ParameterId Inited{"Inited"};
inline constexpr ParameterId HP{"HP"};
inline constexpr ParameterId Grounded{"Grounded"};
inline constexpr ParameterId DistanceToTower{"DistanceToTower"};
inline constexpr ParameterId VelocityX{"Velocity_X"};
inline constexpr ParameterId TouchOtherPlayer{"TouchOtherPlayer"};
inline constexpr ParameterId TouchTower{"TouchTower"};
inline constexpr ParameterId EnemyOnTop{"EnemyOnTop"};
inline constexpr ParameterId MoveNextAnim{"MoveNextAnim"};
inline constexpr ParameterId TowerReachCheckPoint{"TowerReachCheckPoint"};

}  // namespace pellowin::EnemyParameters
