#pragma once

#include "game/data/balance/reward_repository.h"
#include "game/economy/collaborators.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

/// Puts the rewards that are plain amounts into the player's profiles, for level rewards and chests alike.
class RewardGranter {
public:
    RewardGranter(const PlayerProfiles& profiles, const RewardRepository& repository, IEventBus& eventBus,
                  ILogger& logger)
        : profiles(profiles), repository(repository), eventBus(eventBus), logger(logger) {}

    /// Grants it and appends its cell; a reward of hero items is passed over. A reward that fails is reported and
    /// skipped. The caller saves and notifies.
    void Grant(const RewardData& reward, RewardCells& cells) const;

private:
    bool TryAdd(RewardType type, int amount) const;

    const PlayerProfiles& profiles;
    const RewardRepository& repository;
    IEventBus& eventBus;
    ILogger& logger;
};

}  // namespace pellowin
