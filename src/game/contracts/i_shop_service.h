#pragma once

#include <optional>

#include "game/data/balance/shop_cards.h"

namespace pellowin {

struct SoftProduct;

/// What the shop's cards show. Each query answers nothing when its catalogue lacks the product.
class IShopService {
public:
    virtual ~IShopService() = default;

    virtual std::optional<LegendaryChestData> GetLegendaryChestData() const = 0;
    virtual std::optional<ChestData> GetCommonChestData() const = 0;
    virtual std::optional<ChestData> GetRareChestData() const = 0;
    virtual const SoftProduct* GetDailyEnergyData() const = 0;
    virtual const SoftProduct* GetDailyGemData() const = 0;
};

}  // namespace pellowin
