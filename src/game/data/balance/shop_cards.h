/*
 * Carries the contents of the shop's cards as plain values. Prices, amounts and times are text, so
 * they are formatted before a struct is filled, and the flags start out false.
 */
#pragma once

#include <string>

// What the cards of the shop show.

namespace pellowin {

struct NoAdBundleData {
    std::string titleText;
    std::string infoText;
    std::string timeText;
    std::string priceValue;
};

struct LegendaryChestData {
    std::string titleText;
    std::string infoText;
    std::string timeText;
    std::string priceValue;
    std::string priceOfferValue;
    std::string priceKeyValue;
    std::string priceKeyOfferValue;
    bool isGem = false;
};

// `IShopService` answers this type for both the common and the rare chest, so those cards differ
// only in their values.
struct ChestData {
    std::string titleText;
    std::string infoText;
    std::string priceGemValue;
    std::string priceKeyValue;
    bool IsGem = false;
};

struct EnergyPackData {
    std::string titleText;
    std::string amountText;
    std::string timeText;
    std::string priceValue;
};

struct OfferCardData {
    std::string profitText;
    std::string amountText;
    std::string amountOfferText;
    bool isFirstTime = false;
    std::string priceValue;
};

}  // namespace pellowin
