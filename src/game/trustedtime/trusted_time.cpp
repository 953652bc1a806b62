/*
 * Keeps one current TrustedTimeService for the scene and forwards the free functions to it. The
 * first function that needs a service builds it from the shared device, which also installs a
 * component that watches the network and the app's pauses. Replacing or resetting the service only
 * moves the pointer; older services stay in the list. What the component calls tests for a current
 * service first, so that a pause or the scene's end does not build one.
 */
#include "game/trustedtime/trusted_time.h"

#include <fmt/chrono.h>

#include <list>

#include "core/log.h"
#include "engine/scene/scene.h"
#include "game/trustedtime/anchor/android_time_provider.h"
#include "game/trustedtime/anchor/hmac_state_protector.h"
#include "game/trustedtime/anchor/trusted_time_storage.h"
#include "platform/app_lifecycle.h"
#include "platform/device.h"

namespace pellowin::TrustedTime {
namespace {

/// Asks for a sync when the network or the app comes back, and writes the anchor when the app pauses or ends.
class TrustedTimeRuntimeHooks final : public Component {
    static NetworkReachability Reachability() { return Shared<Device>().network->Reachability(); }

    void OnCreate() override {
        // The starting point for OnUpdate, which then reports only a change since this moment.
        lastReachability = Reachability();
        Shared<AppLifecycle>().OnPause.Add(this, &TrustedTimeRuntimeHooks::OnPause);
    }

    void OnUpdate() override {
        if (Reachability() != lastReachability) ReportReachability();
    }

    void OnDestroy() override { FlushIfCreated(); }

    void OnPause(bool paused) {
        if (paused) {
            FlushIfCreated();
        } else {
            // Reported even if the reachability is the same as before, so that the service can
            // check whether its time still suffices after the app was away.
            ReportReachability();
        }
    }

    void ReportReachability() {
        lastReachability = Reachability();
        // The returned task may be dropped, since the running routine holds its own share of the
        // task's state.
        HandleNetworkReachabilityChangedAsync(lastReachability);
    }

    NetworkReachability lastReachability = NetworkReachability::NotReachable;
};

struct SharedService {
    // Points into `all`, or is null before the first use and after ResetService. A list never
    // moves its elements, so the pointer and references handed out stay valid as services are
    // added.
    TrustedTimeService* current = nullptr;
    /// A service that was replaced stays, since it may be in the middle of a sync or of raising an event.
    std::list<TrustedTimeService> all;
    bool hooksInstalled = false;
};

void InstallRuntimeHooks() {
    // The closing scene is tested first, so that the flag stays unset when nothing gets installed.
    // The exchange sets the flag and returns its old value, which lets only the first call
    // through.
    if (Scene::Current().IsClosing() || std::exchange(Shared<SharedService>().hooksInstalled, true)) return;
    Scene::Current().Create("BrackwelTrustedTime").Add<TrustedTimeRuntimeHooks>();
}

TrustedTimeService& CreateDefaultService(const ITrustedTimeSignatureVerifier* signatureVerifier) {
    const Device& device = Shared<Device>();
    SharedService& shared = Shared<SharedService>();
    shared.current = &shared.all.emplace_back(TrustedTimeDependencies{
        .PlatformClock = std::make_shared<AndroidTimeProvider>(device.clock),
        .Storage = std::make_shared<PreferencesTrustedTimeStorage>(device.preferences),
        .StateProtector = std::make_shared<HmacStateProtector>(device.keys, device.preferences),
        .Network = device.network,
        .SignatureVerifier = signatureVerifier,
    });
    InstallRuntimeHooks();
    return *shared.current;
}

}  // namespace

TrustedTimeService& Service() {
    TrustedTimeService* service = Shared<SharedService>().current;
    return service ? *service : CreateDefaultService(nullptr);
}

bool IsInitialized() {
    return Service().IsInitialized();
}

TrustedTimeTask InitializeAsync(TrustedTimeConfig config, std::stop_token cancellation) {
    return Service().InitializeAsync(std::move(config), std::move(cancellation));
}

TrustedTimeTask InitializeAsync(TrustedTimeConfig config, const ITrustedTimeSignatureVerifier& signatureVerifier,
                                std::stop_token cancellation) {
    // The verifier is handed over at construction, so it takes a new service to use another one.
    return CreateDefaultService(&signatureVerifier).InitializeAsync(std::move(config), std::move(cancellation));
}

TrustedTimeSnapshot GetSnapshot() {
    return Service().GetSnapshot();
}

void Flush() {
    Service().Flush();
}

void FlushIfCreated() {
    if (Shared<SharedService>().current) Flush();
}

TrustedTimeTask HandleNetworkReachabilityChangedAsync(NetworkReachability reachability, std::stop_token cancellation) {
    if (!Shared<SharedService>().current) return CompletedTrustedTimeTask();
    return Service().SyncAfterNetworkReachabilityChangeAsync(reachability, std::move(cancellation));
}

void ResetService() {
    // Nothing is flushed here, and later flushes reach only the next current service. The
    // installed hooks stay and serve that one too.
    Shared<SharedService>().current = nullptr;
}

Signal<const TrustedTimeSyncResult&>& OnSyncCompleted() {
    return Service().SyncCompleted;
}

Signal<const TamperSignal&>& OnTamperDetected() {
    return Service().TamperDetected;
}

Signal<TrustedTimeQuality>& OnQualityChanged() {
    return Service().QualityChanged;
}

Signal<const TrustedTimeUserAction&>& OnUserActionRequired() {
    return Service().UserActionRequired;
}

void LogInitialized() {
    const TrustedTimeSnapshot snapshot = GetSnapshot();
    // The formatter takes whole seconds; 1,999 ms become 1 s.
    const std::time_t now = std::chrono::floor<std::chrono::seconds>(snapshot.UtcNow()).time_since_epoch().count();
    Log::Info("Trusted Time initialized. Quality: {}, UTC: {:%F %T}Z", NameOf(snapshot.Quality), fmt::gmtime(now));
}

}  // namespace pellowin::TrustedTime
