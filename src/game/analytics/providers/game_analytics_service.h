#pragma once

#include "core/ref.h"
#include "game/analytics/providers/i_analytics_provider.h"

namespace pellowin {

/// The provider that turns each event into a design event. It takes no ad impressions.
class GameAnalyticsService final : public Tracked, public IAnalyticsProvider {
public:
    std::string_view ProviderName() const override { return "GameAnalyticsService"; }
    void Initialize() override;
    void LogAdImpression(const AnalyticsAdImpression&) override {}
    void LogEvent(std::string_view eventName, const EventParameters& parameters) override;
};

}  // namespace pellowin
