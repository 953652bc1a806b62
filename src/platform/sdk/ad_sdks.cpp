/*
 * Offers ads from one stage through two styles of interface, mediation and placement. `Fetch`
 * posts a notice that marks the id as loaded if there is fill, and then reports the result; `Show`
 * takes the mark away and presents an ad. One mark thus serves one showing, and a `Show` without a
 * ready ad does nothing. What happens on the stage comes back through callbacks, which raise the
 * events.
 */
#include "platform/sdk/ad_sdks.h"

#include "core/log.h"

namespace pellowin {

void AdNetworkSdk::Fetch(const std::string& id, AdFormat format, std::function<void(bool)> answer) {
    // A request made before the start is dropped without a call to `answer`.
    if (!isStarted) return;
    if (isLogging) Log::Info("An ad is being loaded.");
    // The id, format and callback are copied, so the notice does not depend on the caller's
    // arguments. `hasFill` is read when the notice runs.
    notices.Post([=, this] {
        if (hasFill) loaded[id] = format;
        answer(hasFill);
    });
}

std::optional<AdFormat> AdNetworkSdk::Take(const std::string& id) {
    if (!IsReady(id)) return std::nullopt;
    // Extracting also removes the entry, so the id must be loaded again before its next showing.
    return loaded.extract(id).mapped();
}

void MediationSdk::Load(AdFormat format, const std::string& unitId) {
    Fetch(unitId, format, [=, this](bool isLoaded) {
        if (isLoaded) {
            OnLoaded.Invoke(format);
        } else {
            OnLoadFailed.Invoke(format, kNoFill);
        }
    });
}

void MediationSdk::Show(const std::string& unitId, std::string_view placement) {
    // Nobody pays for a house ad. A nominal sum sends it down the road of a paid one.
    constexpr double kNominalRevenue = 0.001;

    const std::optional<AdFormat> format = Take(unitId);
    if (!format) return;
    const bool isRewarded = format == AdFormat::Rewarded;
    const AdInfo info{unitId, std::string(placement), "House", isRewarded ? "REWARDED" : "INTERSTITIAL",
                      kNominalRevenue};

    const auto onDisplayed = [=, this] {
        OnDisplayed.Invoke(*format);
        OnRevenuePaid.Invoke(info);
    };
    const auto onClosed = [=, this](bool watched) {
        // The reward is raised before the hiding, so a listener to `OnHidden` can already count on
        // it.
        if (watched && isRewarded) OnRewardReceived.Invoke();
        OnHidden.Invoke(*format);
    };
    stage.Present({onDisplayed, onClosed});
}

void PlacementSdk::Prepare(AdFormat format, const std::string& placementId) {
    Fetch(placementId, format, [=, this](bool isLoaded) {
        if (isLoaded) {
            OnLoaded.Invoke(format, placementId);
        } else {
            OnError.Invoke(Error{placementId, std::string(kNoFill)});
        }
    });
}

void PlacementSdk::Show(const std::string& placementId) {
    const std::optional<AdFormat> format = Take(placementId);
    if (!format) return;
    // The reward has no event of its own here: the last argument of `OnClosed` is true only for a
    // rewarded ad that was watched.
    stage.Present({
        .onDisplayed = [=, this] { OnShown.Invoke(*format, placementId); },
        .onClosed =
            [=, this](bool watched) { OnClosed.Invoke(*format, placementId, watched && format == AdFormat::Rewarded); },
    });
}

}  // namespace pellowin
