#pragma once

#include "game/run/tower/tower_block_controller.h"

namespace pellowin {

/// A tower block under a name of its own, for trying out perks.
class TowerBlockPerkTest final : public TowerBlockController {};

}  // namespace pellowin
