/*
 * Connects the Adivery placement SDK to the states that `AdProvider` keeps. `Initialize` maps the
 * two locations to their placement ids and, where the SDK is supported, configures it and listens
 * to its signals. After that `LoadAd` and `DisplayAd` give the orders, and the signals move a
 * location on to Loaded, Showing, and Watched or Closed. Errors set the location they name to
 * Failed, or both when they name none.
 */
#include "game/ads/adivery_ad_provider.h"

#include "core/log.h"
#include "core/utf8.h"
#include "engine/scene/scene.h"
#include "platform/sdk/sdks.h"

namespace pellowin {
namespace {

PlacementSdk& Sdk() {
    return Shared<Sdks>().placements;
}

}  // namespace

void AdiveryAdProvider::Fields(FieldList& fields) {
    fields.Add("appId", appId);
    fields.Add("interstitialPlacementId", interstitialPlacementId);
    fields.Add("rewardedPlacementId", rewardedPlacementId);
}

void AdiveryAdProvider::Initialize() {
    if (isInitialized) return;
    AdUnitMap = {{AdLocations::Interstitial, interstitialPlacementId}, {AdLocations::Rewarded, rewardedPlacementId}};
    // A location without an id leaves the map, so `RequestAd` fails it without asking the SDK.
    std::erase_if(AdUnitMap, [](const AdUnit& unit) { return IsBlank(unit.id); });

    if (!Sdk().isSupported) {
        Log::Info("AdiveryAdProvider: skipped initialization because Adivery only runs on Android devices.");
    } else if (IsBlank(appId)) {
        Log::Error("AdiveryAdProvider: appId is missing.");
        FailBothLocations();
        // Leaves `isInitialized` false, so a later call can try again.
        return;
    } else {
        Sdk().Configure(appId);
        Sdk().SetLogging(false);
        RegisterCallbacks();
    }
    // Also reached on an unsupported device, so the skip is logged only once.
    isInitialized = true;
}

void AdiveryAdProvider::RegisterCallbacks() {
    PlacementSdk& sdk = Sdk();
    sdk.OnError.Add(this, &AdiveryAdProvider::OnError);
    sdk.OnLoaded.Add(this, [this](AdFormat format, std::string_view id) {
        if (IsOurs(format, id)) SetStateDelayed(LocationOf(format), AdLoadState::Loaded, kLoadedDelay);
    });
    sdk.OnShown.Add(this, [this](AdFormat format, std::string_view id) {
        if (IsOurs(format, id)) SetState(LocationOf(format), AdLoadState::Showing);
    });
    sdk.OnClosed.Add(this, [this](AdFormat format, std::string_view id, bool isRewarded) {
        if (IsOurs(format, id)) SetState(LocationOf(format), isRewarded ? AdLoadState::Watched : AdLoadState::Closed);
    });
}

void AdiveryAdProvider::LoadAd(std::string_view location) {
    const std::string id = GetAdUnitId(location);
    if (IsBlank(id)) {
        SetState(location, AdLoadState::Failed);
        return;
    }
    // Written before the SDK is asked, so that an answer given during `Prepare` is not
    // overwritten.
    SetState(location, AdLoadState::Loading);
    if (Sdk().IsReady(id)) {
        // The ad is there already, so nothing is prepared and Loaded is set from here, after the
        // same delay as for a notice.
        SetStateDelayed(location, AdLoadState::Loaded, kLoadedDelay);
    } else if (const std::optional<AdFormat> format = FormatOf(location)) {
        Sdk().Prepare(*format, id);
    }
}

void AdiveryAdProvider::DisplayAd(std::string_view location) {
    const std::string id = GetAdUnitId(location);
    // Asks the SDK itself, since the stored state may no longer hold when the ad is to be shown.
    if (!Sdk().IsReady(id)) {
        SetState(location, AdLoadState::Failed);
        return;
    }
    // `OnShown` writes Showing as well, so listeners can hear it twice for one show.
    SetState(location, AdLoadState::Showing);
    Sdk().Show(id);
}

bool AdiveryAdProvider::IsOurs(AdFormat format, std::string_view placementId) const {
    return placementId == GetAdUnitId(LocationOf(format));
}

void AdiveryAdProvider::OnError(const std::optional<PlacementSdk::Error>& error) {
    RaiseAdLoadFaild(error ? error->reason : "Unknown Adivery error");
    // Without a placement id the error fits no single location, so both fail. An id that is not in
    // the map changes no state, though the notice above has gone out.
    if (!error || IsBlank(error->placementId)) {
        FailBothLocations();
    } else if (const std::string_view location = GetLocationByAdUnitId(error->placementId); !location.empty()) {
        SetState(location, AdLoadState::Failed);
    }
}

void AdiveryAdProvider::FailBothLocations() {
    SetState(AdLocations::Interstitial, AdLoadState::Failed);
    SetState(AdLocations::Rewarded, AdLoadState::Failed);
}

}  // namespace pellowin
