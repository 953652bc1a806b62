/*
 * Holds the analytics settings, the providers and the queue that stands between callers and
 * services. Initialize has to come before the first event; from then on SendEvent fills the queue
 * and OnUpdate drains it, while the parameter lists circulate between queue and pool. The settings
 * have their defaults here and are exposed through Fields.
 */
#pragma once

#include <deque>

#include "game/analytics/analytics_names.h"
#include "game/analytics/providers/apps_flyer_service.h"
#include "game/analytics/providers/firebase_service.h"
#include "game/analytics/providers/game_analytics_service.h"

namespace pellowin {

/// Cleans the game's events, queues them and hands them to the four providers a few each frame, so that no frame pays
/// for many. Every call into a provider is guarded on its own.
class AnalyticsManager final : public Component, public IAnalyticsManager {
public:
    void Fields(FieldList& fields) override;

    void Initialize();
    void SetTrackingConsent(bool canCollectAppEvents, bool canUseAdvertiserTracking);
    /// Null unless it is initialised.
    AppsFlyerService* AppsFlyerProvider() const { return appsFlyer.Get(); }

    void LogAdImpression(const AnalyticsAdImpression& impression) override;
    void SendEvent(std::string_view eventName, const AnalyticsParameters& parameters = {}) override;

private:
    // Owns its name and parameters, so nothing of the caller's has to live until dispatch.
    struct QueuedAnalyticsEvent {
        std::string EventName;
        EventParameters Parameters;
    };

    struct Consent {
        bool canCollectAppEvents;
        bool canUseAdvertiserTracking;
    };

    // The name caches keep views of these texts, which stay valid because they are literals.
    static constexpr std::string_view DefaultEventName = "analytics_event";
    static constexpr std::string_view DefaultParameterName = "param";

    // At least one event goes out each frame: a setting of zero would never drain the queue, and a
    // negative one would become a huge count.
    void OnUpdate() override { Dispatch(std::max(maxEventsPerFrame, 1)); }
    void OnDestroy() override;

    void OnApplicationPause(bool paused);
    bool CheckInitialized() const;
    void Enqueue(QueuedAnalyticsEvent event);
    void Dispatch(std::size_t maxEvents);
    EventParameters NewParameters() const;
    EventParameters RentParameters();
    void ReturnParameters(EventParameters parameters);

    bool applyDefaultTrackingConsentOnInitialize = true;
    bool defaultCanCollectAppEvents = true;
    bool defaultCanUseAdvertiserTracking = false;
    int maxEventsPerFrame = 1;
    int maxQueuedEvents = 256;
    bool flushEventsOnPause = true;
    int initialParameterDictionaryPoolSize = 32;
    int maxParameterDictionaryPoolSize = 64;
    int parameterDictionaryInitialCapacity = 8;
    bool logAnalyticsWarnings = false;
    std::string appsFlyerDevKey;

    FirebaseService firebase;
    GameAnalyticsService gameAnalytics;
    Ref<AppsFlyerService> appsFlyer;
    /// Empty unless it is initialised.
    std::vector<Ref<IAnalyticsProvider>> providers;
    // Empty until a choice is stated or the defaults are applied.
    std::optional<Consent> consent;

    std::deque<QueuedAnalyticsEvent> eventQueue;
    std::vector<EventParameters> parameterDictionaryPool;
    // Events and parameters have separate caches because their prefixes differ: "3 stars" becomes
    // "event_3_stars" in this one and "param_3_stars" in the next.
    AnalyticsNames eventNameCache{DefaultEventName, "event_"};
    AnalyticsNames parameterNameCache{DefaultParameterName, "param_"};
};

}  // namespace pellowin
