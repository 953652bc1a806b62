#pragma once

#include "game/ads/ad_provider.h"

namespace pellowin {

/// The adapter to the second ad network. A blank placement id leaves its location unserved.
class AdiveryAdProvider final : public AdProvider {
public:
    void Fields(FieldList& fields) override;
    std::string_view ProviderName() const override { return "Adivery"; }

private:
    void Initialize() override;
    void LoadAd(std::string_view location) override;
    void DisplayAd(std::string_view location) override;

    void RegisterCallbacks();
    bool IsOurs(AdFormat format, std::string_view placementId) const;
    void OnError(const std::optional<PlacementSdk::Error>& error);
    void FailBothLocations();

    std::string appId;
    std::string interstitialPlacementId;
    std::string rewardedPlacementId;
    bool isInitialized = false;
};

}  // namespace pellowin
