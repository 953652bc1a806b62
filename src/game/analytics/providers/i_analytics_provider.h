#pragma once

#include "game/contracts/i_analytics_manager.h"

namespace pellowin {

/// The adapter to one analytics service. Names and values reach it already cleaned.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual std::string_view ProviderName() const = 0;
    virtual void Initialize() = 0;
    virtual void LogAdImpression(const AnalyticsAdImpression& impression) = 0;
    /// The parameters are reused after the call: copy them to keep them.
    virtual void LogEvent(std::string_view eventName, const EventParameters& parameters) = 0;
    virtual void Dispose() {}
};

/// A provider that wants to know when the app goes to the background and comes back.
class IAnalyticsApplicationPauseHandler {
public:
    virtual ~IAnalyticsApplicationPauseHandler() = default;

    virtual void HandleApplicationPause(bool paused) = 0;
};

/// A provider that has to be told what the player agreed to.
class IAnalyticsTrackingConsentHandler {
public:
    virtual ~IAnalyticsTrackingConsentHandler() = default;

    virtual void SetTrackingConsent(bool canCollectAppEvents, bool canUseAdvertiserTracking) = 0;
};

}  // namespace pellowin
