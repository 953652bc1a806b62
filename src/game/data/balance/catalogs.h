#pragma once

#include "game/data/balance/rewards.h"

// What the shop sells. Each `Get` answers null for an unknown product.

namespace pellowin {

/// One possible outcome of a chest's draw.
struct ChestReward {
    ChestRewardType rewardType{};
    /// A weight among the chest's rows.
    int chance = 0;
    int amount = 0;
    /// It comes at least once in this many draws; 0 for no guarantee.
    int pityLimit = 0;
    std::string pityKey;

    void Fields(FieldList& fields);
};

struct ChestRewardData {
    std::string productId;
    int gemCost = 0;
    int gemOfferCost = 0;
    std::vector<ChestReward> rewards;
    ChestKeyType requiredKeyType{};
    std::vector<std::string> SpecificHeroItemNames;
    std::vector<RewardData> SpecificRewards;
    int requiredKeyAmount = 1;

    void Fields(FieldList& fields);
};

/// The kinds of chest, with what each may hold.
class ChestCatalog final : public Asset {
public:
    std::vector<ChestRewardData> products;

    const ChestRewardData* Get(std::string_view productId) const;
    void Fields(FieldList& fields) override;
};

/// Something that gems or ads buy.
struct SoftProduct {
    std::string productId;
    int gemCost = 0;
    int adsRequired = 0;
    int Reward = 0;

    void Fields(FieldList& fields);
};

/// What the shop sells for the game's own currencies.
class SoftProductCatalog final : public Asset {
public:
    std::vector<SoftProduct> products;

    const SoftProduct* Get(std::string_view productId) const;
    void Fields(FieldList& fields) override;
};

struct IAPPackage {
    std::string productId;
    int amount = 0;

    void Fields(FieldList& fields);
};

/// The size of each package, by product id.
class IAPCatalog final : public Asset {
public:
    std::vector<IAPPackage> IAPpackages;

    /// Unlike the other catalogues, it ignores case.
    const IAPPackage* Get(std::string_view productId) const;
    void Fields(FieldList& fields) override;
};

}  // namespace pellowin
