#pragma once

#include "game/contracts/i_product_service.h"
#include "game/data/balance/catalogs.h"
#include "game/economy/collaborators.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

/// Sells products for ads. The two daily products are limited in each ad window, and any other once for all.
class ProductService final : public IProductService, public Tracked {
public:
    ProductService(IPlayerProfileManager& profileManager, IAdsManager& ads, const SoftProductCatalog& catalog);

    void BuyWithAds(std::string_view productId) override;
    bool CanBuyWithAds(std::string_view productId) const override;

private:
    int GetAdUses(std::string_view productId) const;
    void OnAdWatched(const SoftProduct& product);
    bool TryCountUse(const std::string& productId);
    void GrantReward(const SoftProduct& product);
    void LoadAdUses();
    void ResetAdUses();
    void SaveAdUses() const;

    PlayerProfiles profiles;
    IAdsManager& ads;
    const SoftProductCatalog& catalog;
    /// Of the products without a window.
    std::map<std::string, int, std::less<>> adUses;
};

}  // namespace pellowin
