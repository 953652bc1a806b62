#pragma once

#include "game/trustedtime/signature/signature_verifier.h"
#include "game/trustedtime/trusted_time.h"
#include "game/trustedtime/trusted_time_clock.h"
#include "support/scene_test.h"
#include "timeserver/time_server.h"

namespace pellowin {

/// A simulated device with an honest time server on its network, and a config that names that server.
class TrustedTimeTest : public SceneTest {
protected:
    TrustedTimeTest() {
        server.Serve(device);
        config.ServerPublicKeys = {{.KeyId = TimeServer::kKeyId, .PublicKeyBase64 = server.PublicKeyBase64()}};
    }

    /// Ends the app and starts it again, up to the loading of the stored anchor.
    void Restart() {
        StartScene();
        PrepareScene();
        TrustedTimeConfig withoutSync = config;
        withoutSync.AutoSyncOnInitialize = false;
        TrustedTime::InitializeAsync(withoutSync, verifier);
        signals.clear();
        TrustedTime::OnTamperDetected().Add(Owner::Forever(),
                                            [this](const TamperSignal& signal) { signals.push_back(signal.Kind); });
    }

    TrustedTimeSyncResult Sync() { return Await(TrustedTime::Service().SyncAsync()).Result.value(); }

    TrustedTimeTaskState Await(const TrustedTimeTask& task) {
        while (!task->IsCompleted) PassFrame();
        return *task;
    }

    virtual void PrepareScene() {}
    virtual void PassFrame() { RunFrames(); }

    static std::optional<std::int64_t> EconomyNow() { return TrustedTimeClock::TryGetEconomyUnixTimeMilliseconds(); }

    TimeServer server;
    Ed25519SignatureVerifierAsset verifier;
    TrustedTimeConfig config = TrustedTimeConfig::CreateDefault({"http://time.invalid/"});
    std::vector<TamperSignalKind> signals;  ///< Since the last restart.
};

}  // namespace pellowin
