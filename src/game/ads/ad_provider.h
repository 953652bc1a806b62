#pragma once

#include "engine/scene/component.h"
#include "game/contracts/i_ads_manager.h"
#include "platform/sdk/ad_sdks.h"

namespace pellowin {

enum class AdLoadState { Idle, Loading, Loaded, Showing, Watched, Closed, Failed };

/// What an impression paid, as any adapter reports it.
using AdRevenueHandler = Signal<const OnAdRevenuePaidLog&>;
/// An ad that did not load, as any adapter reports it.
using AdLoadFaildEvent = Signal<const OnAdLoadFaildLog&>;

/// What the ads manager and all its adapters share. Reach it as `Shared<AdNotices>()`.
struct AdNotices {
    /// The reason given for the latest show, which the adapters attach to their notices.
    std::string AdReason;
    AdRevenueHandler OnAdRevenuePaid;
    AdLoadFaildEvent OnAdLoadFaild;
};

/// The base of an adapter to one ad network. It keeps a state for each location, which the network's notices move.
class AdProvider : public Component {
public:
    virtual std::string_view ProviderName() const = 0;

    void InitializeProvider() { Initialize(); }
    /// Loads an ad unless one is on its way, ready or showing.
    void RequestAd(std::string_view location);
    void ShowAd(std::string_view location) { DisplayAd(location); }

    bool HasLocation(std::string_view location) const;
    AdLoadState GetState(std::string_view location) const;
    bool IsLoaded(std::string_view location) const { return GetState(location) == AdLoadState::Loaded; }
    void SetState(std::string_view location, AdLoadState state);

    /// On every write of a state, changed or not.
    Signal<std::string_view, AdLoadState> OnStateChanged;

protected:
    struct AdUnit {
        std::string_view location;
        std::string id;
    };

    /// Real time between a network's word that an ad is ready and offering it.
    static constexpr Seconds kLoadedDelay = 0.5f;

    static std::string_view LocationOf(AdFormat format);
    static std::optional<AdFormat> FormatOf(std::string_view location);
    static void RaiseAdLoadFaild(std::string_view error);
    static void RaiseRevenueEvent(OnAdRevenuePaidLog paid);

    /// For an unmapped location the first id there is, or else an empty one.
    std::string GetAdUnitId(std::string_view location) const;
    /// Empty when there is none.
    std::string_view GetLocationByAdUnitId(std::string_view adUnitId) const;
    void SetStateDelayed(std::string_view location, AdLoadState state, Seconds realDelay);

    std::vector<AdUnit> AdUnitMap;

private:
    virtual void Initialize() = 0;
    virtual void LoadAd(std::string_view location) = 0;
    virtual void DisplayAd(std::string_view location) = 0;

    Routine SetStateAfter(std::string location, AdLoadState state, Seconds realDelay);

    StringMap<AdLoadState> states;
};

}  // namespace pellowin
