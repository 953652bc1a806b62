#pragma once

#include "game/contracts/reply.h"
#include "game/data/balance/reward_item_data.h"
#include "game/data/balance/reward_repository.h"

namespace pellowin {

/// Grants the designer's reward rows. A grant always gets exactly one answer.
class IRewardSystem {
public:
    virtual ~IRewardSystem() = default;

    /// Grants the first level reward that passes the predicate; without one the cells are null. Nothing is saved.
    virtual void AddReward(const RewardPredicate& predicate, Reply<const RewardCells*> onDone = {},
                           Reply<const std::exception&> onFaild = {}) = 0;
    /// Grants what skipping to this level's boss gives, and takes the energy that it costs.
    virtual void AddRewardSkipToBoss(Reply<> onDone = {}, Reply<const std::exception&> onFaild = {}) = 0;
    /// Null when this level has none.
    virtual const RewardSO* GetSkipToBossReward() const = 0;
    virtual Sprite GetCurrencyIcon(RewardType rewardType) const = 0;
};

}  // namespace pellowin
