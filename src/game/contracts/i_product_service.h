#pragma once

#include <string_view>

namespace pellowin {

/// The products that watching an ad buys, each a limited number of times.
class IProductService {
public:
    virtual ~IProductService() = default;

    /// Shows a rewarded ad, and grants the product when it was watched.
    virtual void BuyWithAds(std::string_view productId) = 0;
    virtual bool CanBuyWithAds(std::string_view productId) const = 0;
};

/// The products whose limit starts anew with each ad window.
namespace ProductIds {

inline constexpr std::string_view kDailyEnergy = "Soft Energy Ad";
inline constexpr std::string_view kDailyGems = "Soft Gem Ad";

}  // namespace ProductIds

}  // namespace pellowin
