/*
 * Turns the mediation SDK's callbacks, which speak of ad formats, into the load states by location
 * that AdsManager acts on. Initialize fills the ad unit map and subscribes the handlers before it
 * starts the SDK. After that LoadAd and DisplayAd make the requests, and the callbacks report how
 * they went.
 */
#include "game/ads/applovin_ad_provider.h"

#include "core/utf8.h"
#include "engine/scene/scene.h"
#include "platform/sdk/sdks.h"

namespace pellowin {
namespace {

MediationSdk& Sdk() {
    return Shared<Sdks>().mediation;
}

}  // namespace

void ApplovinAdProvider::Fields(FieldList& fields) {
    fields.Add("InterstitialId", InterstitialId).Required();
    fields.Add("RewardedId", RewardedId).Required();
}

void ApplovinAdProvider::Initialize() {
    // The flag is set by the first call, so the handlers are subscribed just once.
    if (std::exchange(isInitialized, true)) return;
    AdUnitMap = {{AdLocations::Interstitial, InterstitialId}, {AdLocations::Rewarded, RewardedId}};

    MediationSdk& sdk = Sdk();
    sdk.SetLogging(false);
    sdk.OnLoaded.Add(
        this, [this](AdFormat format) { SetStateDelayed(LocationOf(format), AdLoadState::Loaded, kLoadedDelay); });
    sdk.OnLoadFailed.Add(this, &ApplovinAdProvider::OnLoadFailed);
    sdk.OnDisplayed.Add(this, [this](AdFormat format) { SetState(LocationOf(format), AdLoadState::Showing); });
    sdk.OnRewardReceived.Add(this, [this] { SetState(AdLocations::Rewarded, AdLoadState::Watched); });
    sdk.OnHidden.Add(this, &ApplovinAdProvider::OnHidden);
    sdk.OnRevenuePaid.Add(this, &ApplovinAdProvider::OnRevenuePaid);
    sdk.Initialize();
}

void ApplovinAdProvider::LoadAd(std::string_view location) {
    // Written before the request, so that an answer that comes during Load is not overwritten by
    // Loading.
    SetState(location, AdLoadState::Loading);
    if (const std::optional<AdFormat> format = FormatOf(location)) Sdk().Load(*format, GetAdUnitId(location));
}

void ApplovinAdProvider::DisplayAd(std::string_view location) {
    SetState(location, AdLoadState::Showing);
    if (!FormatOf(location)) return;

    const std::string unitId = GetAdUnitId(location);
    if (Sdk().IsReady(unitId)) {
        Sdk().Show(unitId, location);
    } else {
        // Failed ends the show at once, where AdsManager would otherwise wait for its timeout.
        SetState(location, AdLoadState::Failed);
    }
}

void ApplovinAdProvider::OnLoadFailed(AdFormat format, std::string_view message) {
    RaiseAdLoadFaild(message);
    SetState(LocationOf(format), AdLoadState::Failed);
}

void ApplovinAdProvider::OnHidden(AdFormat format) {
    const std::string_view location = LocationOf(format);
    // A rewarded ad that was watched keeps that state when it hides, because Closed stands for no
    // reward there.
    if (GetState(location) != AdLoadState::Watched) SetState(location, AdLoadState::Closed);
}

void ApplovinAdProvider::OnRevenuePaid(const MediationSdk::AdInfo& ad) {
    // Written this way round so that NaN is dropped along with zero and negative revenue.
    if (!(ad.revenue > 0)) return;
    RaiseRevenueEvent({
        .revenue = ad.revenue,
        .network = ad.network,
        .adUnit = ad.adUnit,
        .format = ad.format,
        .platform = std::string(ProviderName()),
        .currency = "USD",
        .placement = IsBlank(ad.placement) ? std::string(GetLocationByAdUnitId(ad.adUnit)) : ad.placement,
    });
}

}  // namespace pellowin
