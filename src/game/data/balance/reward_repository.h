#pragma once

#include <functional>

#include "engine/assets/asset_ref.h"
#include "game/data/balance/reward_item_data.h"
#include "game/data/balance/rewards.h"

namespace pellowin {

struct RewardQueryParameter {
    std::string Nmae;
    std::string Value;

    void Fields(FieldList& fields);
};

/// What a reward row is picked by.
struct RewardQuery {
    // For designers only.
    std::string ID;
    std::string Name;
    std::vector<RewardQueryParameter> rewardQueryParameters;

    /// The name matches in any case. -1 without such a parameter; 0 when it is no number.
    int GetIntValue(std::string_view valueName) const;
    void Fields(FieldList& fields);
};

using RewardPredicate = std::function<bool(const RewardQuery&)>;

struct RewardQueryResualt {
    RewardQuery rewardQuery;
    AssetRef<RewardSO> rewardSO;

    void Fields(FieldList& fields);
};

/// The rewards for winning a level and for skipping to its boss, and the picture of each kind of reward.
class RewardRepository final : public Asset {
public:
    // Null when no row passes.
    const RewardSO* FirstOrDefaultReward(const RewardPredicate& predicate) const;
    const RewardSO* FirstOrDefaultSkipToBossReward(const RewardPredicate& predicate) const;
    Sprite GetCurrencyIcon(RewardType rewardType) const;
    RewardItemData GetRewardItemData(RewardType rewardType, int count) const;

    void Fields(FieldList& fields) override;

private:
    std::vector<RewardQueryResualt> rewards;
    std::vector<RewardQueryResualt> skipToBossRewards;
    Sprite defaultCurrencyIcon;
    std::vector<CurrencyIcons> currencyIcons;
};

}  // namespace pellowin
