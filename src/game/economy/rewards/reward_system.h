/*
 * Declares the reward service, which looks rewards up in the repository and replies through
 * callbacks. Plain amounts go through the granter, while hero items are picked and added by the
 * service itself.
 */
#pragma once

#include "game/contracts/i_reward_system.h"
#include "game/economy/rewards/reward_granter.h"

namespace pellowin {

/// Grants the rows of the reward repository.
class RewardSystem final : public IRewardSystem {
public:
    RewardSystem(IResourceManager& resources, const RewardRepository& repository, IPlayerProfileManager& profileManager,
                 IEventBus& eventBus, ILogger& logger);

    void AddReward(const RewardPredicate& predicate, Reply<const RewardCells*> onDone = {},
                   Reply<const std::exception&> onFaild = {}) override;
    void AddRewardSkipToBoss(Reply<> onDone = {}, Reply<const std::exception&> onFaild = {}) override;
    const RewardSO* GetSkipToBossReward() const override;
    Sprite GetCurrencyIcon(RewardType rewardType) const override { return repository.GetCurrencyIcon(rewardType); }

private:
    template <class Action>
    bool Attempt(const Reply<const std::exception&>& onFaild, Action action);
    // Has no guard of its own against exceptions, so its callers run it inside Attempt.
    RewardCells ApplyReward(const RewardSO& reward);
    std::optional<int> PickHeroItem(RewardType type) const;
    // Draws one entry at random among those of the grade, and is empty when there is none.
    std::optional<int> PickHeroItemOfGrade(int grade) const;

    // Must stay declared above granter: members are built in this order, and granter keeps a
    // reference to this very object.
    PlayerProfiles profiles;
    IResourceManager& resources;
    const RewardRepository& repository;
    ILogger& logger;
    RewardGranter granter;
};

}  // namespace pellowin
