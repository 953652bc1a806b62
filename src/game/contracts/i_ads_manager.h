#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/signal.h"

namespace pellowin {

namespace AdLocations {
inline constexpr std::string_view Rewarded = "Rewarded";
inline constexpr std::string_view Interstitial = "Interstitial";
}  // namespace AdLocations

/// Announces whether a location has an ad. A new listener first hears the last word on each location.
class AdAvailabilitySignal {
public:
    using Listener = Signal<std::string_view, bool>::Listener;

    void Add(Owner owner, Listener listener);
    void Remove(Owner owner) { signal.Remove(owner); }
    void Invoke(std::string_view location, bool available);

private:
    std::vector<std::pair<std::string, bool>> Availability;
    Signal<std::string_view, bool> signal;
};

/// Shows the ads that the player watches for a reward.
class IAdsManager {
public:
    using Callback = std::function<void()>;

    virtual ~IAdsManager() = default;

    virtual bool HasRewarded() const = 0;
    virtual bool HasInterstitial() const = 0;
    /// Calls exactly one of the two, unless `owner` is gone by then. With no ad ready, or during another show, it fails
    /// inside the call.
    virtual void ShowRewarded(std::string_view reason, Owner owner, Callback onRewarded, Callback onFailed = {}) = 0;
    virtual int RerollCount() const = 0;

    AdAvailabilitySignal OnAdAvailabilityChanged;
};

/// The bus record of a paid impression.
struct OnAdRevenuePaidLog {
    std::string reason;
    double revenue = 0;
    std::string network;
    std::string adUnit;
    std::string format;
    std::string platform;
    std::string currency;
    std::string placement;
};

/// The bus record of an ad that did not load.
struct OnAdLoadFaildLog {
    std::string reason;
    std::string error;
};

}  // namespace pellowin
