/*
 * Lets the player earn products by watching ads, up to a limit for each product. BuyWithAds checks
 * the limit and shows the ad; once it is watched, OnAdWatched counts the use, grants the reward
 * and saves, in that order. Uses of the two daily products are kept in the record profile, and
 * those of the other products in adUses, which is mirrored as JSON in the device preferences.
 */
#include "game/economy/shop/product_service.h"

#include "core/json.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "game/contracts/i_ads_manager.h"
#include "platform/device.h"

namespace pellowin {
namespace {

constexpr std::string_view kAdUsesKey = "SOFT_AD_PROGRESS";

/// The stored form of the use counts: ids and counts at the same positions.
struct AdWrapper {
    std::vector<std::string> keys;
    std::vector<int> values;

    // The same field names serve reading and writing, so renaming one would lose the counts
    // already stored.
    void Fields(FieldList& fields) {
        fields.Add("keys", keys);
        fields.Add("values", values);
    }
};

bool IsEnergyDailyAd(std::string_view productId) {
    return productId == ProductIds::kDailyEnergy;
}

bool IsGemDailyAd(std::string_view productId) {
    return productId == ProductIds::kDailyGems;
}

bool GivesEnergy(std::string_view productId) {
    return IsEnergyDailyAd(productId) || productId == "Soft Energy 1" || productId == "Soft Energy 2";
}

}  // namespace

ProductService::ProductService(IPlayerProfileManager& profileManager, IAdsManager& ads,
                               const SoftProductCatalog& catalog)
    : profiles(profileManager), ads(ads), catalog(catalog) {
    // The stored counts must be in place before the first limit check, or used-up products would
    // be on offer again.
    LoadAdUses();
}

bool ProductService::CanBuyWithAds(std::string_view productId) const {
    const SoftProduct* product = catalog.Get(productId);
    // An unknown product or one with adsRequired below 1 cannot be had for ads. With a limit of 3,
    // the counts 0 to 2 pass and 3 is refused.
    return product && product->adsRequired >= 1 && GetAdUses(productId) < product->adsRequired;
}

void ProductService::BuyWithAds(std::string_view productId) {
    if (!CanBuyWithAds(productId)) return Log::Info("Ad limit reached for: {}", productId);
    const SoftProduct* product = catalog.Get(productId);
    // The callback keeps a pointer into the catalogue while the ad runs, so the catalogue's
    // products must stay in place until then.
    ads.ShowRewarded("Buy " + product->productId, this, [this, product] { OnAdWatched(*product); });
}

/// Above every limit for a daily product while the time is unknown.
int ProductService::GetAdUses(std::string_view productId) const {
    if (IsEnergyDailyAd(productId)) return profiles.record.GetTodayEnergyBundleCountAndCleanup();
    if (IsGemDailyAd(productId)) return profiles.record.GetTodayGemBundleCountAndCleanup();
    const auto found = adUses.find(productId);
    // A product that was never counted has no entry and stands at 0.
    return found == adUses.end() ? 0 : found->second;
}

void ProductService::OnAdWatched(const SoftProduct& product) {
    // The use is counted before anything is granted, because counting a daily product can be
    // refused. A refusal leaves here with no reward and no save.
    if (!TryCountUse(product.productId)) {
        return Log::Warning("Ad reward blocked because trusted time is unavailable: {}", product.productId);
    }
    GrantReward(product);
    Log::Info("Ad Reward {}/{}", GetAdUses(product.productId), product.adsRequired);
    // One flush for the use and the reward: neither is ever stored without the other.
    profiles.store.SaveAll();
}

bool ProductService::TryCountUse(const std::string& productId) {
    if (IsEnergyDailyAd(productId)) return profiles.record.TryAddNowForEnergyBundle();
    if (IsGemDailyAd(productId)) return profiles.record.TryAddNowForGemBundle();
    // The count stops at the limit of int. A wrap to a negative number would put the product back
    // under its limit.
    adUses[productId] = SaturatingAdd(GetAdUses(productId), 1);
    SaveAdUses();
    return true;
}

void ProductService::GrantReward(const SoftProduct& product) {
    if (GivesEnergy(product.productId)) {
        profiles.structure.Energy = SaturatingAdd(profiles.structure.Energy, product.Reward);
        profiles.structure.StateHasChanged();
    } else if (IsGemDailyAd(product.productId)) {
        // Gems are added through the shared balance call, and the hero profile is the one that
        // announces the change.
        profiles.AddToBalance(CurrencyType::Gems, product.Reward);
        profiles.hero.StateHasChanged();
    }
    Log::Info("Granted (Soft): {}", product.productId);
}

void ProductService::LoadAdUses() {
    const std::optional<std::string> text = Shared<Device>().preferences->Find(kAdUsesKey);
    if (!text) return;
    try {
        AdWrapper stored;
        OverwriteFromJson(stored, *text);
        // Only positions present in both lists are read: 3 keys with 2 values load 2 entries. When
        // a key occurs twice, the later value wins.
        for (std::size_t i = 0; i < std::min(stored.keys.size(), stored.values.size()); ++i)
            adUses[stored.keys[i]] = stored.values[i];
    } catch (const DataError& error) {
        Log::Warning("{} is damaged ({}): no ad use is counted", kAdUsesKey, error.what());
        // Replaces the damaged text with an empty record, so the next start does not meet the same
        // text again.
        ResetAdUses();
    }
}

void ProductService::ResetAdUses() {
    adUses.clear();
    SaveAdUses();
}

void ProductService::SaveAdUses() const {
    AdWrapper stored;
    // One pass fills both lists, which keeps each id and its count at the same position, as
    // LoadAdUses expects.
    for (const auto& [productId, uses] : adUses) {
        stored.keys.push_back(productId);
        stored.values.push_back(uses);
    }
    Shared<Device>().preferences->SetString(kAdUsesKey, ToJson(stored));
}

}  // namespace pellowin
