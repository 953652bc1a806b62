/*
 * Picks a reward asset by testing the query of each row, and supplies the picture for each kind of
 * reward. Level rewards and skip-to-boss rewards are separate lists that share one search. A
 * predicate usually needs numbers, which it can read from the query's text parameters through
 * `GetIntValue`.
 */
#include "game/data/balance/reward_repository.h"

#include "core/lists.h"

namespace pellowin {
namespace {

// The first passing row in list order wins, so a row with a narrow query must stand before a
// broader one that would also pass.
const RewardSO* FirstPassing(const std::vector<RewardQueryResualt>& rows, const RewardPredicate& predicate) {
    const auto row = std::ranges::find_if(rows, predicate, &RewardQueryResualt::rewardQuery);
    return row == rows.end() ? nullptr : row->rewardSO.Get();
}

}  // namespace

void RewardQueryParameter::Fields(FieldList& fields) {
    fields.Add("Nmae", Nmae).Required();
    fields.Add("Value", Value);
}

void RewardQuery::Fields(FieldList& fields) {
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("rewardQueryParameters", rewardQueryParameters);
}

// The first parameter of that name decides, even if its text does not parse: `12` gives 12 and
// `abc` gives 0. A stored `-1` cannot be told from a missing parameter.
int RewardQuery::GetIntValue(std::string_view valueName) const {
    for (const RewardQueryParameter& parameter : rewardQueryParameters) {
        if (EqualsIgnoringCase(parameter.Nmae, valueName)) return ParseNumber<int>(parameter.Value).value_or(0);
    }
    return -1;
}

void RewardQueryResualt::Fields(FieldList& fields) {
    fields.Add("rewardQuery", rewardQuery);
    fields.Add("rewardSO", rewardSO);
}

void RewardRepository::Fields(FieldList& fields) {
    fields.Add("rewards", rewards);
    fields.Add("skipToBossRewards", skipToBossRewards);
    fields.Add("defaultCurrencyIcon", defaultCurrencyIcon);
    fields.Add("currencyIcons", currencyIcons);
}

const RewardSO* RewardRepository::FirstOrDefaultReward(const RewardPredicate& predicate) const {
    return FirstPassing(rewards, predicate);
}

const RewardSO* RewardRepository::FirstOrDefaultSkipToBossReward(const RewardPredicate& predicate) const {
    return FirstPassing(skipToBossRewards, predicate);
}

// A kind of reward without a row of its own gets the default picture, so a new `RewardType` works
// before it has an icon.
Sprite RewardRepository::GetCurrencyIcon(RewardType rewardType) const {
    const CurrencyIcons* row = FindRow(currencyIcons, rewardType, &CurrencyIcons::RewardType);
    return row ? row->Icon : defaultCurrencyIcon;
}

RewardItemData RewardRepository::GetRewardItemData(RewardType rewardType, int count) const {
    // `IsHeroItem` and `Grade` keep their defaults, false and 0, which mark the cell as a
    // currency.
    return {.Image = GetCurrencyIcon(rewardType), .Count = count};
}

}  // namespace pellowin
