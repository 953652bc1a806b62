#pragma once

#include "game/analytics/providers/deferred_sends.h"
#include "game/analytics/providers/i_analytics_provider.h"
#include "platform/sdk/analytics_sdks.h"

namespace pellowin {

/// The main analytics provider, which also sets up crash reporting. Events wait for its service's start-up check, and
/// are dropped for good when that fails.
class FirebaseService final : public Tracked, public IAnalyticsProvider {
public:
    std::string_view ProviderName() const override { return "FirebaseService"; }
    void Initialize() override;
    void LogAdImpression(const AnalyticsAdImpression& impression) override;
    void LogEvent(std::string_view eventName, const EventParameters& parameters) override;

    bool IsInited() const { return status.has_value(); }

private:
    using DependencyStatus = AppAnalyticsSdk::DependencyStatus;

    void OnDependenciesChecked(const AppAnalyticsSdk::Check& check);

    DeferredSends<std::pair<std::string, EventParameters>> queuedEvents;
    std::optional<DependencyStatus> status;
};

}  // namespace pellowin
