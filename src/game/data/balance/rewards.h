#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "game/data/enums.h"

namespace pellowin {

struct RewardData {
    RewardType Type{};
    int Amount = 0;

    void Fields(FieldList& fields);
    bool operator==(const RewardData&) const = default;
};

/// Rewards that are granted together.
class RewardSO final : public Asset {
public:
    std::vector<RewardData> rewards;

    void Fields(FieldList& fields) override;
};

/// The picture of one kind of reward.
struct CurrencyIcons {
    pellowin::RewardType RewardType{};
    Sprite Icon;

    void Fields(FieldList& fields);
};

}  // namespace pellowin
