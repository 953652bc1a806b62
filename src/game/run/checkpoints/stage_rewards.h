#pragma once

#include <vector>

#include "game/data/enums.h"

namespace pellowin {

class IPlayerProfileManager;

/// One reward of a destroyed checkpoint, as it is shown.
struct StageReward {
    RewardType type;
    int count = 0;
    /// How far to the side of the checkpoint it pops up.
    float offsetX = 0;
};

/// Writes into the profiles what clearing that stage of the current level gives, and raises the record of the highest
/// stage. Nothing is saved.
std::vector<StageReward> GrantStageRewards(IPlayerProfileManager& profiles, int stageIndex);

}  // namespace pellowin
