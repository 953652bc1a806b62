/*
 * Runs one ad show at a time as a coroutine, on the first provider that has an ad loaded, and
 * answers the caller at most once with success or failure. Provider state changes drive the rest:
 * they tell listeners about availability, ask for new ads after a finished one and start a delayed
 * retry after a failed one. Init has to run before a show can succeed, since it gathers the
 * providers. The isShowing flag and the retry handles kept by location are the state that calls
 * share.
 */
#include "game/ads/ads_manager.h"

#include <optional>

#include "core/log.h"
#include "engine/scene/scene.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {
namespace {

constexpr Seconds kSecondsPerMinute = 60;

/// Follows the states of one location through one show.
struct ShowWatcher final : Tracked {
    // Listens from construction on, so it has to exist before ShowAd is called, which may report
    // states before it returns.
    ShowWatcher(AdProvider& provider, std::string_view location) : location(location) {
        provider.OnStateChanged.Add(this, &ShowWatcher::OnStateChanged);
    }

    void OnStateChanged(std::string_view changed, AdLoadState state) {
        // The first final state decides. Without this, a Closed that follows Watched would turn an
        // earned reward into a failure.
        if (finished || changed != location) return;
        if (state == AdLoadState::Showing && !displayedAt) displayedAt = Time::RealNow();
        finished = state == AdLoadState::Watched || state == AdLoadState::Closed || state == AdLoadState::Failed;
        // An interstitial has succeeded once it is closed. A rewarded ad that closes without
        // Watched has not.
        success =
            state == AdLoadState::Watched || (state == AdLoadState::Closed && location == AdLocations::Interstitial);
    }

    std::string_view location;
    /// On the real clock, when the network first said the ad is on screen.
    std::optional<double> displayedAt;
    bool finished = false;
    bool success = false;
};

}  // namespace

const std::string& AdsManager::AdReason() {
    return Shared<AdNotices>().AdReason;
}

void AdsManager::Fields(FieldList& fields) {
    fields.Add("showTimeout", showTimeout);
    fields.Add("displayedShowTimeoutMinutes", displayedShowTimeoutMinutes);
    fields.Add("rerollCount", rerollCount);
    fields.Add("preloadLocations", preloadLocations);
    fields.Add("retryDelay", retryDelay);
}

void AdsManager::Init(IEventBus& eventBus) {
    AdNotices& notices = Shared<AdNotices>();
    notices.OnAdRevenuePaid.Add(this, [&eventBus](const OnAdRevenuePaidLog& paid) {
        Log::Info("Ad Revenue: {} {} | {} | {}", paid.revenue, paid.currency, paid.network, paid.format);
        eventBus.Publish(BusKeys::OnAdRevenuePaidLog, paid);
    });
    notices.OnAdLoadFaild.Add(
        this, [&eventBus](const OnAdLoadFaildLog& failure) { eventBus.Publish(BusKeys::OnAdLoadFaildLog, failure); });

    for (AdProvider* provider : GetObject().GetAllInChildren<AdProvider>()) {
        Log::Info("Ad provider:{}", provider->GetObject().Name());
        providers.emplace_back(provider);
        // Subscribed before the provider starts, so that a state it reports while starting is
        // handled too.
        provider->OnStateChanged.Add(this, &AdsManager::HandleProviderStateChanged);
        provider->InitializeProvider();
    }
    PreloadAll();
}

void AdsManager::PreloadAll() {
    for (const std::string& location : preloadLocations) RequestAds(location);
}

void AdsManager::ShowRewarded(std::string_view reason, Owner owner, Callback onRewarded, Callback onFailed) {
    Show(reason, {AdLocations::Rewarded, owner, std::move(onRewarded), std::move(onFailed)});
}

void AdsManager::ShowInterstitial(std::string_view reason, Owner owner, Callback onClosed, Callback onFailed) {
    Show(reason, {AdLocations::Interstitial, owner, std::move(onClosed), std::move(onFailed)});
}

// An empty callback is skipped, and so is one whose owner is gone by the time the ad ends.
void AdsManager::Request::Answer(bool success) const {
    const Callback& callback = success ? onSuccess : onFailed;
    if (callback && owner.IsAlive()) callback();
}

void AdsManager::Show(std::string_view reason, Request request) {
    // A request made during a show fails at once and leaves AdReason as the running show set it.
    if (isShowing) {
        request.Answer(false);
        return;
    }
    Shared<AdNotices>().AdReason = reason;
    if (AdProvider* provider = GetReadyProvider(request.location)) {
        StartRoutine(ShowRoutine(provider, std::move(request)));
    } else {
        // Nothing is loaded, so this request fails now, and the loads asked for here can serve a
        // later one.
        RequestAds(request.location);
        request.Answer(false);
    }
}

Routine AdsManager::ShowRoutine(Ref<AdProvider> provider, Request request) {
    const std::string_view location = request.location;
    ShowWatcher watcher(*provider, location);
    provider->ShowAd(location);
    isShowing = true;
    // An adapter writes `Showing` as it asks. Only the network's own word, on a later frame, counts as displayed.
    watcher.displayedAt.reset();

    const double showDeadline = Time::RealNow() + showTimeout;
    const Seconds longestOnScreen = displayedShowTimeoutMinutes * kSecondsPerMinute;
    // Worked out anew on each frame, because displayedAt is set during the wait. With the default
    // settings, an ad asked for at 100 s has until 108 s to be displayed; if that happens at 103
    // s, it may stay until 403 s.
    const auto deadline = [&] { return watcher.displayedAt ? *watcher.displayedAt + longestOnScreen : showDeadline; };
    while (!watcher.finished && Time::RealNow() < deadline()) co_await NextFrame();
    // Cleared before the answer, so that the callback may start another show.
    isShowing = false;
    // On a timeout the watcher's success is still false, so the request is answered as failed.
    if (!watcher.finished) {
        Log::Warning("Ad show timeout: {}", location);
        provider->SetState(location, AdLoadState::Failed);
    }

    request.Answer(watcher.success);
    provider->RequestAd(location);
    NotifyAvailability(location);
}

AdProvider* AdsManager::GetReadyProvider(std::string_view location) const {
    for (const Ref<AdProvider>& provider : providers) {
        if (provider->HasLocation(location) && provider->IsLoaded(location)) return provider.Get();
    }
    return nullptr;
}

// Asks each provider that serves the location and not just the first, so that GetReadyProvider has
// others to fall back on.
void AdsManager::RequestAds(std::string_view location) {
    for (const Ref<AdProvider>& provider : providers) {
        if (provider->HasLocation(location)) provider->RequestAd(location);
    }
}

void AdsManager::HandleProviderStateChanged(std::string_view location, AdLoadState state) {
    NotifyAvailability(location);
    if (state == AdLoadState::Watched || state == AdLoadState::Closed) RequestAds(location);
    if (state == AdLoadState::Failed) ScheduleRetry(location);
}

void AdsManager::NotifyAvailability(std::string_view location) {
    OnAdAvailabilityChanged.Invoke(location, location == AdLocations::Rewarded ? HasRewarded() : HasInterstitial());
}

void AdsManager::ScheduleRetry(std::string_view location) {
    const std::string key(location);
    // One retry waits per location, however many providers fail in the meantime. The key is an
    // owned string because the routine outlives the caller's view.
    if (!retryRoutines.contains(key)) retryRoutines[key] = StartRoutine(Retry(key));
}

Routine AdsManager::Retry(std::string location) {
    co_await WaitRealSeconds(retryDelay);
    // Erased before the requests, so that a failure they raise at once can schedule the next
    // retry.
    retryRoutines.erase(location);
    RequestAds(location);
}

}  // namespace pellowin
