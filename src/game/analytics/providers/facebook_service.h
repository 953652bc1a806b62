/*
 * Declares the provider with its queue and the flags its steps share: two follow the start, one
 * the activation and two the consent.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/analytics/providers/deferred_sends.h"
#include "game/analytics/providers/i_analytics_provider.h"

namespace pellowin {

/// The provider of app events. Without the player's consent it sends nothing and queues nothing.
class FacebookService final : public Component,
                              public IAnalyticsProvider,
                              public IAnalyticsTrackingConsentHandler,
                              public IAnalyticsApplicationPauseHandler {
public:
    std::string_view ProviderName() const override { return "FacebookService"; }
    /// May be tried again after a failure.
    void Initialize() override;
    void LogAdImpression(const AnalyticsAdImpression& impression) override;
    void LogEvent(std::string_view eventName, const EventParameters& parameters) override;
    void SetTrackingConsent(bool canCollectAppEvents, bool canUseAdvertiserTracking) override;
    void HandleApplicationPause(bool paused) override;

private:
    struct AppEvent {
        std::string name;
        // Holds the revenue of an ad impression, and is empty for ordinary events.
        std::optional<float> valueToSum;
        EventParameters parameters;
    };

    void OnInitializationEnded();
    void ApplyConsent();
    void ActivateOnceIfAllowed();
    void Send(AppEvent event);

    DeferredSends<AppEvent> queuedEvents;
    bool isInitializationStarted = false;
    // Stays false after a failed start, so Send goes on queuing events for the next attempt.
    bool IsInitializationComplete = false;
    // Not reset once set, so returning from the background does not activate the app twice.
    bool appActivationLogged = false;
    // Starts as false: events logged before SetTrackingConsent allows them are dropped, not
    // queued.
    bool eventCollectionEnabled = false;
    bool advertiserTrackingEnabled = false;
};

}  // namespace pellowin
