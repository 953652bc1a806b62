#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "game/analytics/providers/deferred_sends.h"
#include "game/analytics/providers/i_analytics_provider.h"
#include "platform/sdk/analytics_sdks.h"

namespace pellowin {

class FirebaseService;

struct AppsFlyerEventResult {
    std::string EventName;
    int StatusCode = 0;
    std::string ErrorDescription;

    bool IsSuccess() const { return StatusCode == AttributionSdk::kStatusOk; }
};

/// The attribution provider. It holds events back until it has started, matches the service's answers to them in the
/// order they were sent, and reports its own fortunes as events of the main provider. It takes no ad impressions.
class AppsFlyerService final : public Component, public IAnalyticsProvider, public IAttributionReceiver {
public:
    using ResultCallback = std::function<void(const AppsFlyerEventResult&)>;

    /// The status of a failure that the game itself found.
    static constexpr int LocalValidationErrorCode = -1;

    /// Without `statusReporter` nothing is reported.
    void Setup(FirebaseService* statusReporter, std::string devKey);

    std::string_view ProviderName() const override { return "AppsFlyerService"; }
    void Initialize() override;
    bool IsInited() const { return isInited; }
    void LogAdImpression(const AnalyticsAdImpression&) override {}
    void LogEvent(std::string_view eventName, const EventParameters& parameters) override;
    void LogEvent(std::string_view eventName, const EventParameters& parameters, ResultCallback onSuccess,
                  ResultCallback onFailure);
    /// Fails every event that is still waiting.
    void Dispose() override;

    void OnConversionDataSuccess(std::string_view conversionData) override;
    void OnConversionDataFail(std::string_view error) override;
    void OnAppOpenAttribution(std::string_view attribution) override;
    void OnAppOpenAttributionFailure(std::string_view error) override;

    Signal<const AppsFlyerEventResult&> EventSentSuccessfully;
    Signal<const AppsFlyerEventResult&> EventSendFailed;

private:
    using Response = std::optional<AttributionSdk::Response>;

    struct PendingEvent {
        std::string EventName;
        ResultCallback OnSuccess;
        ResultCallback OnFailure;
    };

    struct QueuedOperation {
        PendingEvent event;
        EventParameters texts;
    };

    void OnDisable() override { StopListening(); }

    void StopListening();
    void FailInitialization(const std::string& error);
    void OnStartResponse(const Response& response);
    void OnEventResponse(const Response& response);
    void Send(const QueuedOperation& operation);
    void Notify(const PendingEvent& event, int statusCode, std::string_view description) const;
    void FailQueued(std::string_view error);
    void ReportStatus(std::string_view eventName, EventParameters parameters = {}) const;
    void Report(std::string_view eventName, const EventParameters& parameters) const;

    DeferredSends<QueuedOperation> queuedEvents;
    std::deque<PendingEvent> pendingEvents;
    Ref<FirebaseService> firebase;
    std::string DevKey;
    bool isInited = false;
};

}  // namespace pellowin
