/*
 * Starts the analytics SDK with a dependency check and holds events until the answer comes. The
 * optional status drives everything: empty means still waiting, and a value means answered, even
 * if the answer was bad. Ad impressions become ordinary events, so they too are queued, sent or
 * dropped by LogEvent.
 */
#include "game/analytics/providers/firebase_service.h"

#include "core/log.h"
#include "engine/scene/scene.h"
#include "platform/sdk/sdks.h"

namespace pellowin {

void FirebaseService::Initialize() {
    Shared<Sdks>().appAnalytics.CheckAndFixDependencies(
        WhileAlive(this, [this](const AppAnalyticsSdk::Check& check) { OnDependenciesChecked(check); }));
}

void FirebaseService::OnDependenciesChecked(const AppAnalyticsSdk::Check& check) {
    // A failure replaces the reported status, so IsInited becomes true in either case and LogEvent
    // stops queuing.
    status = check.failure ? DependencyStatus::UnavailableOther : check.status;
    // Taken before the outcome is examined, so a bad answer discards the waiting events too.
    const auto waiting = queuedEvents.TakeAll();

    if (check.failure) {
        Log::Error("Failed to initialize Firebase: {}", *check.failure);
    } else if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(*status));
    } else {
        Shared<Sdks>().appAnalytics.SetCollectionEnabled(true);
        Shared<Sdks>().crashReporter.SetReportUncaughtExceptionsAsFatal(true);
        Log::Info("Firebase Initialized");
        // The status is already Available here, so LogEvent sends these at once instead of queuing
        // them again.
        for (const auto& [name, parameters] : waiting) LogEvent(name, parameters);
    }
}

void FirebaseService::LogAdImpression(const AnalyticsAdImpression& impression) {
    const EventParameters parameters{
        {"ad_platform", impression.Platform}, {"ad_source", impression.Network}, {"ad_unit_name", impression.AdUnit},
        {"placement", impression.Placement},  {"ad_format", impression.Format},  {"value", impression.Revenue},
        {"currency", impression.Currency},
    };
    LogEvent("ad_impression", parameters);
}

void FirebaseService::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    if (!IsInited()) {
        queuedEvents.Add({std::string(eventName), parameters});
    } else if (status == DependencyStatus::Available) {
        Shared<Sdks>().appAnalytics.LogEvent(eventName, parameters);
    }
}

}  // namespace pellowin
