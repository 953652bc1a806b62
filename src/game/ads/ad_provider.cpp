/*
 * Keeps the load state of each ad location for one network adapter and signals every write. A
 * request fails at once for a location without an ad unit, is ignored while an ad is loading,
 * loaded or showing, and otherwise goes to the adapter's `LoadAd`. The adapter reports back
 * through `SetState`, directly or after a delay. Failed loads and revenue leave through the shared
 * `AdNotices`, with the reason of the latest show attached.
 */
#include "game/ads/ad_provider.h"

#include "core/lists.h"
#include "engine/scene/scene.h"

namespace pellowin {

void AdProvider::RequestAd(std::string_view location) {
    if (!HasLocation(location)) {
        SetState(location, AdLoadState::Failed);
        return;
    }
    const AdLoadState state = GetState(location);
    // Watched, Closed and Failed let a new load through, so a location can be filled again after a
    // show.
    if (state != AdLoadState::Loading && state != AdLoadState::Loaded && state != AdLoadState::Showing)
        LoadAd(location);
}

bool AdProvider::HasLocation(std::string_view location) const {
    return FindRow(AdUnitMap, location, &AdUnit::location) != nullptr;
}

AdLoadState AdProvider::GetState(std::string_view location) const {
    const auto found = states.find(location);
    // A location that was never written counts as idle.
    return found == states.end() ? AdLoadState::Idle : found->second;
}

void AdProvider::SetState(std::string_view location, AdLoadState state) {
    // Stored before the signal, so a listener that asks `GetState` already gets the new value.
    states[std::string(location)] = state;
    OnStateChanged.Invoke(location, state);
}

std::string_view AdProvider::LocationOf(AdFormat format) {
    return format == AdFormat::Rewarded ? AdLocations::Rewarded : AdLocations::Interstitial;
}

std::optional<AdFormat> AdProvider::FormatOf(std::string_view location) {
    if (location == AdLocations::Rewarded) return AdFormat::Rewarded;
    if (location == AdLocations::Interstitial) return AdFormat::Interstitial;
    return std::nullopt;
}

void AdProvider::RaiseAdLoadFaild(std::string_view error) {
    const AdNotices& notices = Shared<AdNotices>();
    notices.OnAdLoadFaild.Invoke({notices.AdReason, std::string(error)});
}

void AdProvider::RaiseRevenueEvent(OnAdRevenuePaidLog paid) {
    const AdNotices& notices = Shared<AdNotices>();
    paid.reason = notices.AdReason;
    notices.OnAdRevenuePaid.Invoke(paid);
}

std::string AdProvider::GetAdUnitId(std::string_view location) const {
    if (const AdUnit* unit = FindRow(AdUnitMap, location, &AdUnit::location)) return unit->id;
    return AdUnitMap.empty() ? std::string() : AdUnitMap.front().id;
}

std::string_view AdProvider::GetLocationByAdUnitId(std::string_view adUnitId) const {
    const AdUnit* unit = FindRow(AdUnitMap, adUnitId, &AdUnit::id);
    return unit ? unit->location : std::string_view();
}

void AdProvider::SetStateDelayed(std::string_view location, AdLoadState state, Seconds realDelay) {
    // The routine outlives this call, so it gets its own copy of the location instead of the view.
    StartRoutine(SetStateAfter(std::string(location), state, realDelay));
}

Routine AdProvider::SetStateAfter(std::string location, AdLoadState state, Seconds realDelay) {
    co_await WaitRealSeconds(realDelay);
    SetState(location, state);
}

}  // namespace pellowin
