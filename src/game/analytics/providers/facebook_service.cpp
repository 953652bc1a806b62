/*
 * Passes game events and ad revenue to the app events SDK, subject to the player's consent and to
 * the SDK's start. Events that are not rejected reach Send, which drops them without consent,
 * forwards them once the SDK runs, or queues them before that. When the start ends well, the
 * callback first applies the consent and then empties the queue. Consent is kept in two flags, so
 * it can arrive before or after the start.
 */
#include "game/analytics/providers/facebook_service.h"

#include "core/log.h"
#include "core/utf8.h"
#include "engine/scene/scene.h"
#include "platform/sdk/sdks.h"

namespace pellowin {
namespace {

AppEventsSdk& Sdk() {
    return Shared<Sdks>().appEvents;
}

}  // namespace

void FacebookService::Initialize() {
    // Repeated calls do nothing while a start is under way or after it succeeded; a failed start
    // clears the flag again.
    if (std::exchange(isInitializationStarted, true)) return;
    if (Sdk().IsInitialized()) {
        OnInitializationEnded();
    } else {
        Sdk().Initialize(WhileAlive(this, [this] { OnInitializationEnded(); }));
    }
}

void FacebookService::OnInitializationEnded() {
    IsInitializationComplete = Sdk().IsInitialized();
    if (!IsInitializationComplete) {
        isInitializationStarted = false;
        // Events held for this attempt are lost, so a retry begins with an empty queue.
        queuedEvents.Clear();
        Log::Error("Failed to Initialize Facebook SDK");
        return;
    }
    Log::Info("[FacebookService] Initialization complete");
    ApplyConsent();
    // The privacy settings must be in place before these leave. Send checks the consent again, so
    // events queued before it was withdrawn are dropped.
    for (AppEvent& event : queuedEvents.TakeAll()) Send(std::move(event));
}

void FacebookService::LogAdImpression(const AnalyticsAdImpression& impression) {
    const EventParameters parameters{
        {"ad_network", impression.Network}, {"ad_unit", impression.AdUnit},       {"placement", impression.Placement},
        {"ad_type", impression.Format},     {"ad_platform", impression.Platform}, {"fb_currency", impression.Currency},
    };
    Send({"AdImpression", static_cast<float>(impression.Revenue), parameters});
}

void FacebookService::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    if (IsBlank(eventName)) {
        Log::Error("Facebook event skipped: event name is empty.");
        return;
    }
    Send({std::string(eventName), std::nullopt, parameters});
}

void FacebookService::SetTrackingConsent(bool canCollectAppEvents, bool canUseAdvertiserTracking) {
    eventCollectionEnabled = canCollectAppEvents;
    advertiserTrackingEnabled = canUseAdvertiserTracking;
    if (Sdk().IsInitialized()) ApplyConsent();
}

void FacebookService::HandleApplicationPause(bool paused) {
    if (!paused && Sdk().IsInitialized()) ActivateOnceIfAllowed();
}

void FacebookService::ApplyConsent() {
    Sdk().privacy = {
        .autoLogAppEvents = eventCollectionEnabled,
        .collectAdvertiserId = advertiserTrackingEnabled,
        .limitEventUsage = !eventCollectionEnabled,
    };
    ActivateOnceIfAllowed();
}

void FacebookService::ActivateOnceIfAllowed() {
    // The order of the test matters: without consent the flag is not touched, so a later consent
    // can still activate the app.
    if (eventCollectionEnabled && !std::exchange(appActivationLogged, true)) Sdk().ActivateApp();
}

void FacebookService::Send(AppEvent event) {
    if (!eventCollectionEnabled) return;
    if (Sdk().IsInitialized()) {
        Sdk().LogAppEvent(event.name, event.valueToSum, std::move(event.parameters));
    } else if (!IsInitializationComplete) {
        queuedEvents.Add(std::move(event));
    }
}

}  // namespace pellowin
