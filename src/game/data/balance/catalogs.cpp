/*
 * Binds the rows of the shop's three catalogues to the field names in their data, and finds a row
 * by product id. Each catalogue adds only its list and the row type adds its own members, so a new
 * member needs a line in the `Fields` of its row. Chests and soft products are looked up through
 * `FindRow`, while packages are compared in a loop here.
 */
#include "game/data/balance/catalogs.h"

#include "core/lists.h"

namespace pellowin {

void ChestReward::Fields(FieldList& fields) {
    fields.Add("rewardType", rewardType).Required();
    fields.Add("chance", chance);
    fields.Add("amount", amount);
    fields.Add("pityLimit", pityLimit);
    fields.Add("pityKey", pityKey);
}

void ChestRewardData::Fields(FieldList& fields) {
    fields.Add("productId", productId).Required();
    fields.Add("gemCost", gemCost);
    fields.Add("gemOfferCost", gemOfferCost);
    fields.Add("rewards", rewards);
    fields.Add("requiredKeyType", requiredKeyType);
    fields.Add("SpecificHeroItemNames", SpecificHeroItemNames);
    fields.Add("SpecificRewards", SpecificRewards);
    fields.Add("requiredKeyAmount", requiredKeyAmount);
}

void ChestCatalog::Fields(FieldList& fields) {
    fields.Add("products", products);
}

const ChestRewardData* ChestCatalog::Get(std::string_view productId) const {
    return FindRow(products, productId, &ChestRewardData::productId);
}

void SoftProduct::Fields(FieldList& fields) {
    fields.Add("productId", productId).Required();
    fields.Add("gemCost", gemCost);
    fields.Add("adsRequired", adsRequired);
    fields.Add("Reward", Reward);
}

void SoftProductCatalog::Fields(FieldList& fields) {
    fields.Add("products", products);
}

const SoftProduct* SoftProductCatalog::Get(std::string_view productId) const {
    return FindRow(products, productId, &SoftProduct::productId);
}

void IAPPackage::Fields(FieldList& fields) {
    fields.Add("productId", productId).Required();
    fields.Add("amount", amount);
}

void IAPCatalog::Fields(FieldList& fields) {
    fields.Add("IAPpackages", IAPpackages);
}

// Walks the list in order and answers the first match, so of two ids that differ only in case,
// such as `Pack1` and `pack1`, the later row is never found. The pointer leads into `IAPpackages`
// and holds only while that vector is neither resized nor destroyed.
const IAPPackage* IAPCatalog::Get(std::string_view productId) const {
    for (const IAPPackage& package : IAPpackages) {
        if (EqualsIgnoringCase(package.productId, productId)) return &package;
    }
    return nullptr;
}

}  // namespace pellowin
