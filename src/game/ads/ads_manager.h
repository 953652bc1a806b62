#pragma once

#include "game/ads/ad_provider.h"

namespace pellowin {

class IEventBus;

/// Keeps every adapter on or below its object loaded, and shows one ad at a time from the first that has one.
/// All its waits are in real time.
class AdsManager final : public Component, public IAdsManager {
public:
    static const std::string& AdReason();

    void Fields(FieldList& fields) override;

    void Init(IEventBus& eventBus);
    void PreloadAll();

    bool HasRewarded() const override { return GetReadyProvider(AdLocations::Rewarded) != nullptr; }
    bool HasInterstitial() const override { return GetReadyProvider(AdLocations::Interstitial) != nullptr; }
    void ShowRewarded(std::string_view reason, Owner owner, Callback onRewarded, Callback onFailed = {}) override;
    void ShowInterstitial(std::string_view reason, Owner owner, Callback onClosed, Callback onFailed = {});
    int RerollCount() const override { return rerollCount; }

private:
    struct Request {
        void Answer(bool success) const;

        std::string_view location;
        Owner owner;
        Callback onSuccess;
        Callback onFailed;
    };

    void Show(std::string_view reason, Request request);
    Routine ShowRoutine(Ref<AdProvider> provider, Request request);
    AdProvider* GetReadyProvider(std::string_view location) const;
    void RequestAds(std::string_view location);
    void HandleProviderStateChanged(std::string_view location, AdLoadState state);
    void NotifyAvailability(std::string_view location);
    void ScheduleRetry(std::string_view location);
    Routine Retry(std::string location);

    /// How long a network may take to put its ad on screen. Once it is there, `displayedShowTimeoutMinutes` holds.
    Seconds showTimeout = 8;
    /// How long an ad may stay on screen before its close is taken to be lost, so that one network that never closes
    /// does not refuse every later ad.
    float displayedShowTimeoutMinutes = 5;
    int rerollCount = 2;
    std::vector<std::string> preloadLocations{std::string(AdLocations::Rewarded),
                                              std::string(AdLocations::Interstitial)};
    Seconds retryDelay = 5;

    std::vector<Ref<AdProvider>> providers;
    StringMap<RoutineHandle> retryRoutines;
    bool isShowing = false;
};

}  // namespace pellowin
