#pragma once

#include "game/contracts/i_shop_service.h"
#include "game/data/balance/catalogs.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

/// Fills the shop's cards from the catalogues. A chest shows its gem price until the player holds a key for it.
class ShopService final : public IShopService {
public:
    ShopService(const ChestCatalog& chests, IPlayerProfileManager& profileManager, const SoftProductCatalog& products)
        : profiles(profileManager), chests(chests), products(products) {}

    std::optional<LegendaryChestData> GetLegendaryChestData() const override;
    std::optional<ChestData> GetCommonChestData() const override;
    std::optional<ChestData> GetRareChestData() const override;
    const SoftProduct* GetDailyEnergyData() const override;
    const SoftProduct* GetDailyGemData() const override;

private:
    const ChestRewardData* FindChest(std::string_view chestId) const;
    std::optional<ChestData> CardOf(std::string_view chestId, ChestKeyType keyType, std::string title,
                                    std::string info) const;

    PlayerProfiles profiles;
    const ChestCatalog& chests;
    const SoftProductCatalog& products;
};

}  // namespace pellowin
