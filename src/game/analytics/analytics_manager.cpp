/*
 * Takes events and ad impressions from the game and passes them to the analytics providers.
 * SendEvent cleans the names, copies the parameters into a pooled list and queues the event;
 * Dispatch later takes it from the front, sends it and gives the list back to the pool. Ad
 * impressions skip the queue and go out at once. The provider list doubles as the initialised
 * flag: Initialize fills it, OnDestroy empties it, and SendEvent and LogAdImpression do nothing
 * but log an error while it is empty.
 */
#include "game/analytics/analytics_manager.h"

#include <algorithm>

#include "core/log.h"
#include "core/utf8.h"
#include "engine/scene/scene.h"
#include "game/analytics/providers/facebook_service.h"
#include "platform/app_lifecycle.h"

namespace pellowin {
namespace {

/// Calls each provider that is a `Role`. A failure is logged by `format`, in which {0} is the provider's name, {1} the
/// error and {2} the `subject`, and the next provider goes on.
template <class Role = IAnalyticsProvider, class Call>
void CallEach(const std::vector<Ref<IAnalyticsProvider>>& providers, Call call, std::string_view format,
              std::string_view subject = {}) {
    for (const Ref<IAnalyticsProvider>& provider : providers) {
        try {
            // The cast gives null for a provider without the role, which is then passed over
            // without a log line.
            if (auto* role = dynamic_cast<Role*>(provider.Get())) call(*role);
        } catch (const std::exception& failure) {
            Log::Error(fmt::runtime(format), provider->ProviderName(), failure.what(), subject);
        }
    }
}

std::string TrimmedOr(std::string_view text, std::string_view fallback = "unknown") {
    return std::string(IsBlank(text) ? fallback : Trim(text));
}

/// Nothing unless it is three letters.
std::optional<std::string> CurrencyCode(std::string_view text) {
    std::string code(Trim(text));
    if (code.size() != 3 || !std::ranges::all_of(code, IsAsciiLetter)) return std::nullopt;
    // Each character is known to be an ASCII letter by now, so shifting the lower-case ones is
    // enough: " usd " comes out as "USD".
    for (char& letter : code) letter = static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter);
    return code;
}

}  // namespace

void AnalyticsManager::Fields(FieldList& fields) {
    fields.Add("applyDefaultTrackingConsentOnInitialize", applyDefaultTrackingConsentOnInitialize);
    fields.Add("defaultCanCollectAppEvents", defaultCanCollectAppEvents);
    fields.Add("defaultCanUseAdvertiserTracking", defaultCanUseAdvertiserTracking);
    fields.Add("maxEventsPerFrame", maxEventsPerFrame);
    fields.Add("maxQueuedEvents", maxQueuedEvents);
    fields.Add("flushEventsOnPause", flushEventsOnPause);
    fields.Add("initialParameterDictionaryPoolSize", initialParameterDictionaryPoolSize);
    fields.Add("maxParameterDictionaryPoolSize", maxParameterDictionaryPoolSize);
    fields.Add("parameterDictionaryInitialCapacity", parameterDictionaryInitialCapacity);
    fields.Add("logAnalyticsWarnings", logAnalyticsWarnings);
    fields.Add("appsFlyerDevKey", appsFlyerDevKey);
}

void AnalyticsManager::Initialize() {
    if (!providers.empty()) return;
    for (int i = 0; i < initialParameterDictionaryPoolSize; ++i) parameterDictionaryPool.push_back(NewParameters());

    appsFlyer = &Scene::Current().Create("AppsFlyerService").Add<AppsFlyerService>();
    appsFlyer->Setup(&firebase, appsFlyerDevKey);
    auto& facebook = Scene::Current().Create("FacebookService").Add<FacebookService>();
    // CallEach follows this order. Firebase stands before AppsFlyer, which reports the result of
    // its own start through it.
    providers = {&firebase, &gameAnalytics, appsFlyer, &facebook};

    // Consent stated before Initialize had no providers to reach, so it is passed on here and
    // takes precedence over the defaults. This comes before the providers are initialised, so that
    // they know the choice when they start.
    if (consent) {
        SetTrackingConsent(consent->canCollectAppEvents, consent->canUseAdvertiserTracking);
    } else if (applyDefaultTrackingConsentOnInitialize) {
        SetTrackingConsent(defaultCanCollectAppEvents, defaultCanUseAdvertiserTracking);
    }
    CallEach(providers, std::mem_fn(&IAnalyticsProvider::Initialize),
             "Analytics provider '{0}' initialize failed: {1}");
    Shared<AppLifecycle>().OnPause.Add(this, &AnalyticsManager::OnApplicationPause);
}

void AnalyticsManager::SetTrackingConsent(bool canCollectAppEvents, bool canUseAdvertiserTracking) {
    // Kept even when there are no providers yet, for Initialize to hand on.
    consent = {canCollectAppEvents, canUseAdvertiserTracking};
    const auto tell = [&](auto& handler) { handler.SetTrackingConsent(canCollectAppEvents, canUseAdvertiserTracking); };
    CallEach<IAnalyticsTrackingConsentHandler>(providers, tell,
                                               "Analytics provider '{0}' tracking consent failed: {1}");
}

void AnalyticsManager::LogAdImpression(const AnalyticsAdImpression& impression) {
    if (!CheckInitialized()) return;
    // NaN, infinities and negative amounts are refused, while zero is accepted.
    if (!std::isfinite(impression.Revenue) || impression.Revenue < 0) {
        Log::Error("Analytics ad impression skipped: invalid revenue '{}'.",
                   AnalyticsValue::TextOf(impression.Revenue));
        return;
    }
    const std::optional<std::string> currency = CurrencyCode(impression.Currency);
    if (!currency) {
        Log::Error("Analytics ad impression skipped: invalid currency '{}'.", impression.Currency);
        return;
    }

    // A blank placement takes the ad unit's name, and the other blank texts become "unknown".
    const AnalyticsAdImpression clean{
        .Revenue = impression.Revenue,
        .Network = TrimmedOr(impression.Network),
        .AdUnit = TrimmedOr(impression.AdUnit),
        .Placement = TrimmedOr(impression.Placement, impression.AdUnit),
        .Format = TrimmedOr(impression.Format),
        .Platform = TrimmedOr(impression.Platform),
        .Currency = *currency,
    };
    const auto log = [&](IAnalyticsProvider& provider) { provider.LogAdImpression(clean); };
    CallEach(providers, log, "Analytics provider '{0}' failed while logging ad impression: {1}");
}

void AnalyticsManager::SendEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (!CheckInitialized()) return;
    if (IsBlank(eventName)) {
        if (logAnalyticsWarnings) Log::Error("Analytics event skipped: event name is empty.");
        return;
    }

    // The name is copied into the event, because the cache's reference holds only until the next
    // Normalize.
    QueuedAnalyticsEvent event{eventNameCache.Normalize(eventName), RentParameters()};
    if (logAnalyticsWarnings && event.EventName != Trim(eventName)) {
        Log::Warning("Analytics event name normalized from '{}' to '{}'.", Trim(eventName), event.EventName);
    }
    for (const auto& [name, value] : parameters) {
        // Checked against the names already in this event, since different names can clean to the
        // same one: "a b" and "a-b" become "a_b" and "a_b_1".
        event.Parameters.emplace_back(parameterNameCache.NormalizeUnique(name, event.Parameters), value.Get());
    }
    Enqueue(std::move(event));
}

void AnalyticsManager::OnDestroy() {
    // A desktop app may end without ever going to the background.
    if (flushEventsOnPause) Dispatch(eventQueue.size());
    // The member is emptied before the first Dispose, so an event sent during disposal is refused
    // by CheckInitialized.
    for (const Ref<IAnalyticsProvider>& provider : std::exchange(providers, {})) {
        // Two of the providers live on scene objects of their own, which may be gone already.
        if (provider) provider->Dispose();
    }
    appsFlyer = nullptr;
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    // The queue is sent before the pause handlers run. Coming back from a pause flushes nothing,
    // but the handlers still hear of it.
    if (paused && flushEventsOnPause) Dispatch(eventQueue.size());
    const auto tell = [paused](auto& handler) { handler.HandleApplicationPause(paused); };
    CallEach<IAnalyticsApplicationPauseHandler>(providers, tell, "Analytics pause handler failed: {1}");
}

bool AnalyticsManager::CheckInitialized() const {
    if (providers.empty()) Log::Error("Analytics event skipped: AnalyticsManager is not initialized.");
    return !providers.empty();
}

void AnalyticsManager::Enqueue(QueuedAnalyticsEvent event) {
    // Because an empty queue takes an event whatever the limit, a limit of zero or less still
    // holds one. At the default of 256, the 257th waiting event pushes out the first.
    if (!eventQueue.empty() && std::ssize(eventQueue) >= maxQueuedEvents) {
        QueuedAnalyticsEvent& oldest = eventQueue.front();
        if (logAnalyticsWarnings) {
            Log::Warning("Analytics queue is full. Oldest event dropped. Dropped event: {}", oldest.EventName);
        }
        // The list is moved to the pool before the pop destroys the event that holds it.
        ReturnParameters(std::move(oldest.Parameters));
        eventQueue.pop_front();
    }
    eventQueue.push_back(std::move(event));
}

void AnalyticsManager::Dispatch(std::size_t maxEvents) {
    // The count is fixed at the start, so the loop ends even if a provider adds new events while
    // it handles one.
    for (; maxEvents > 0 && !eventQueue.empty(); --maxEvents) {
        // Taken off the queue before the calls, so that an event sent from inside a provider
        // cannot drop the one being logged.
        QueuedAnalyticsEvent event = std::move(eventQueue.front());
        eventQueue.pop_front();
        const auto log = [&](IAnalyticsProvider& provider) { provider.LogEvent(event.EventName, event.Parameters); };
        CallEach(providers, log, "Analytics provider '{0}' failed while logging event '{2}': {1}", event.EventName);
        ReturnParameters(std::move(event.Parameters));
    }
}

EventParameters AnalyticsManager::NewParameters() const {
    EventParameters parameters;
    // A negative capacity would turn into a huge unsigned size, so it counts as zero.
    parameters.reserve(std::max(parameterDictionaryInitialCapacity, 0));
    return parameters;
}

EventParameters AnalyticsManager::RentParameters() {
    if (parameterDictionaryPool.empty()) return NewParameters();
    EventParameters parameters = std::move(parameterDictionaryPool.back());
    parameterDictionaryPool.pop_back();
    return parameters;
}

void AnalyticsManager::ReturnParameters(EventParameters parameters) {
    // Emptied here, because RentParameters hands lists out as they are.
    parameters.clear();
    // Once the pool is at its limit the list is let go, so a burst of events does not enlarge the
    // pool for good.
    if (std::ssize(parameterDictionaryPool) < maxParameterDictionaryPoolSize) {
        parameterDictionaryPool.push_back(std::move(parameters));
    }
}

}  // namespace pellowin
