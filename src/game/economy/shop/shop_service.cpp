/*
 * Builds what the shop displays from the chest and product catalogues and the player's keys,
 * without changing any of them. The common and rare chests share CardOf, while the legendary chest
 * has a card type of its own with offer prices. A chest missing from its catalogue is logged in
 * FindChest and gives an empty result.
 */
#include "game/economy/shop/shop_service.h"

#include "core/log.h"
#include "game/contracts/i_chest_service.h"
#include "game/contracts/i_product_service.h"

namespace pellowin {

std::optional<LegendaryChestData> ShopService::GetLegendaryChestData() const {
    // Multiplies the key price only: a chest that needs 2 keys shows 20 for the offer. The gem
    // price of the offer comes from the chest's own row.
    constexpr int kChestsInOffer = 10;
    const ChestRewardData* chest = FindChest(ChestIds::kLegendary);
    if (!chest) return std::nullopt;
    return LegendaryChestData{
        .titleText = "LEGENDARY CHEST",
        .infoText = "Contains Legendary items",
        .timeText = "Get S-Grade Items",
        .priceValue = std::to_string(chest->gemCost),
        .priceOfferValue = std::to_string(chest->gemOfferCost),
        .priceKeyValue = std::to_string(chest->requiredKeyAmount),
        .priceKeyOfferValue = std::to_string(SaturatingMultiply(kChestsInOffer, chest->requiredKeyAmount)),
        .isGem = !profiles.hero.HasChestKeys(ChestKeyType::Legendary, 1),
    };
}

std::optional<ChestData> ShopService::GetCommonChestData() const {
    return CardOf(ChestIds::kCommon, ChestKeyType::Silver, "COMMON CHEST", "Contains Common Items");
}

std::optional<ChestData> ShopService::GetRareChestData() const {
    return CardOf(ChestIds::kRare, ChestKeyType::Gold, "RARE CHEST", "Contains Rare Items");
}

// The product still belongs to the catalogue, and the pointer is null when the catalogue has no
// such id.
const SoftProduct* ShopService::GetDailyEnergyData() const {
    return products.Get(ProductIds::kDailyEnergy);
}

const SoftProduct* ShopService::GetDailyGemData() const {
    return products.Get(ProductIds::kDailyGems);
}

// Reports a missing chest in one place, so callers only need to test for null.
const ChestRewardData* ShopService::FindChest(std::string_view chestId) const {
    const ChestRewardData* chest = chests.Get(chestId);
    if (!chest) Log::Error("Chest not found: {}", chestId);
    return chest;
}

// The texts are taken by value so that they can be moved into the card.
std::optional<ChestData> ShopService::CardOf(std::string_view chestId, ChestKeyType keyType, std::string title,
                                             std::string info) const {
    const ChestRewardData* chest = FindChest(chestId);
    if (!chest) return std::nullopt;
    return ChestData{
        .titleText = std::move(title),
        .infoText = std::move(info),
        .priceGemValue = std::to_string(chest->gemCost),
        .priceKeyValue = std::to_string(chest->requiredKeyAmount),
        .IsGem = !profiles.hero.HasChestKeys(keyType, 1),
    };
}

}  // namespace pellowin
