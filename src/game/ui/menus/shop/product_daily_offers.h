#pragma once

#include "game/contracts/i_product_service.h"
#include "game/ui/menus/shop/daily_offer.h"

namespace pellowin {

/// An offer of one of the ad products. The shop screen counts its uses.
class ProductDailyOffer : public DailyOffer {
public:
    void Fields(FieldList& fields) override;

    void Init(int adCount, int adMaxCount, RemindTime getRemindTime);
    /// How much one ad gives.
    void ShowReward(int amount);

protected:
    explicit ProductDailyOffer(std::string_view productId) : productId(productId) {}

private:
    void OnCreate() override;
    void OnReady(IProductService& productService, IAdsManager& ads, IPlayerProfileManager& profileManager);

    std::string_view productId;
    Ref<Text> reward;
};

/// Energy for an ad.
class EnergyDailyOffer final : public ProductDailyOffer {
public:
    EnergyDailyOffer() : ProductDailyOffer(ProductIds::kDailyEnergy) {}
};

/// Gems for an ad.
class GemDailyOffer final : public ProductDailyOffer {
public:
    GemDailyOffer() : ProductDailyOffer(ProductIds::kDailyGems) {}
};

}  // namespace pellowin
