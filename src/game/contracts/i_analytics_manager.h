#pragma once

#include "game/contracts/analytics_value.h"

namespace pellowin {

struct AnalyticsAdImpression {
    double Revenue = 0;
    std::string Network;
    std::string AdUnit;
    std::string Placement;
    std::string Format;
    std::string Platform;
    std::string Currency;
};

/// In the order they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The one door to the analytics services. It cleans every name, and no failure of a service reaches the caller.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    /// Passed on at once.
    virtual void LogAdImpression(const AnalyticsAdImpression& impression) = 0;
    /// Queued, and passed on in a later frame.
    virtual void SendEvent(std::string_view eventName, const AnalyticsParameters& parameters = {}) = 0;
};

}  // namespace pellowin
