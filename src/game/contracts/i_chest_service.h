#pragma once

#include <string_view>

namespace pellowin {

/// Opens chests, which are named by their product id, and shows "ChestRewardPopup".
///
/// The popup's parameters are the id (`std::string`), the cells (`RewardCells`) and the gem prices of one chest and of
/// a batch (each an `int`, or empty when the chest cannot be bought again).
class IChestService {
public:
    virtual ~IChestService() = default;

    /// Whether the gems pay for them. Two or more cost one flat price.
    virtual bool CanOpenChest(std::string_view chestId, int count = 1) const = 0;
    void TryOpenChest(std::string_view chestId, bool isByAd) { TryOpenMultiple(chestId, 1, isByAd); }
    /// For gems, or free when the caller has shown an ad.
    virtual void TryOpenMultiple(std::string_view chestId, int count, bool isByAd) = 0;
    /// Free: they were found in a run.
    virtual void TryOpenMultipleMidGame(std::string_view chestId, int count) = 0;

    virtual bool CanOpenChestWithKey(std::string_view chestId, int count = 1) const = 0;
    void TryOpenChestWithKey(std::string_view chestId) { TryOpenMultipleWithKey(chestId, 1); }
    virtual void TryOpenMultipleWithKey(std::string_view chestId, int count) = 0;
};

/// The chests of the shop.
namespace ChestIds {

inline constexpr std::string_view kCommon = "Common Chest";
inline constexpr std::string_view kRare = "Rare Chest";
inline constexpr std::string_view kLegendary = "Legendary Chest";

}  // namespace ChestIds

}  // namespace pellowin
