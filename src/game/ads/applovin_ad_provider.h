#pragma once

#include "game/ads/ad_provider.h"

namespace pellowin {

/// The adapter to the mediation service, which also reports what each impression paid.
class ApplovinAdProvider final : public AdProvider {
public:
    void Fields(FieldList& fields) override;
    std::string_view ProviderName() const override { return "AppLovin"; }

private:
    void Initialize() override;
    void LoadAd(std::string_view location) override;
    void DisplayAd(std::string_view location) override;

    void OnLoadFailed(AdFormat format, std::string_view message);
    void OnHidden(AdFormat format);
    void OnRevenuePaid(const MediationSdk::AdInfo& ad);

    std::string InterstitialId;
    std::string RewardedId;
    bool isInitialized = false;
};

}  // namespace pellowin
