#pragma once

#include "platform/network.h"
#include "timeserver/time_signer.h"

namespace pellowin {

struct SimulatedDevice;

/// Answers requests for the time with signed JSON, whatever carries them. Any thread may ask.
class TimeServer {
public:
    static constexpr const char* kKeyId = "local";
    static constexpr std::int64_t kAnswerLifetimeMs = 30'000;

    explicit TimeServer(TimeSigner signer = TimeSigner::Generate()) : signer(std::move(signer)) {}

    std::string PublicKeyBase64() const { return ToBase64(signer.PublicKey()); }

    /// "key_id:base64", as `PELLOWIN_TIME_KEYS` takes it.
    std::string KeyEntry() const { return std::string(kKeyId) + ':' + PublicKeyBase64(); }

    /// Refuses a nonce that is empty, long, or not plain enough to stand in the signed text unescaped.
    HttpResponse Answer(const std::string& nonce, std::int64_t nowUnixMs) const;

    /// Makes this the server of the device's network, telling the true time of the device's clock.
    void Serve(SimulatedDevice& device) const;

private:
    TimeSigner signer;
};

/// Gives `device` a new time server, and names that server in this process's environment for the game's start-up.
void ServeTimeInProcess(SimulatedDevice& device);

}  // namespace pellowin
