/*
 * Builds the signed JSON answer to a nonce, and plugs the same logic into a simulated device's
 * network. The request's nonce and the current time go into a text that is signed, and the JSON
 * repeats those values beside the signature. A client can rebuild the text from them and check it.
 */
#include "timeserver/time_server.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/simulated/simulated_device.h"

namespace pellowin {
namespace {

constexpr const char* kServerId = "pellowin-timeserver";
constexpr std::size_t kLongestNonce = 128;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;

// Takes all that follows the last "nonce=", so the nonce has to end the URL. Without one, the
// empty result makes `Answer` refuse.
std::string NonceOf(const std::string& url) {
    constexpr std::string_view kParameter = "nonce=";
    const std::size_t position = url.rfind(kParameter);
    return position == std::string::npos ? "" : url.substr(position + kParameter.size());
}

}  // namespace

HttpResponse TimeServer::Answer(const std::string& nonce, std::int64_t nowUnixMs) const {
    if (nonce.empty() || nonce.size() > kLongestNonce || EscapeUrl(nonce) != nonce) {
        return HttpResponse::Answered(kBadRequest, R"({"error":"expected a nonce of letters and digits"})");
    }
    const std::int64_t expiry = nowUnixMs + kAnswerLifetimeMs;
    // The signature covers this exact text, not the JSON, so field order and values must match
    // what the verifier rebuilds. At 1000 ms, the expiry is 31000.
    const std::string payload =
        fmt::format("unix_ms={0}&issued_at_ms={0}&expires_at_ms={1}&nonce={2}&server_id={3}&key_id={4}", nowUnixMs,
                    expiry, nonce, kServerId, kKeyId);
    return HttpResponse::Answered(
        kOk, fmt::format(R"({{"unix_ms":{0},"issued_at_ms":{0},"expires_at_ms":{1},"nonce":"{2}","server_id":"{3}",)"
                         R"("key_id":"{4}","signature_alg":"Ed25519","signature":"{5}"}})",
                         nowUnixMs, expiry, nonce, kServerId, kKeyId, ToBase64(signer.Sign(ToBytes(payload)))));
}

void TimeServer::Serve(SimulatedDevice& device) const {
    // The handler holds a copy of the server, because the one in `ServeTimeInProcess` is gone when
    // that function returns. Copies share one key.
    device.network->handler = [server = *this, clock = device.clock](const HttpRequest& request) {
        return server.Answer(NonceOf(request.url), clock->TrueUnixMs());
    };
}

void ServeTimeInProcess(SimulatedDevice& device) {
    const TimeServer server;
    server.Serve(device);
    // Not a loopback address, so that it is out of reach while the network is off.
    setenv("PELLOWIN_TIME_URLS", "http://time.invalid/", 1);
    // The key is new on each call, so this has to be set before the game reads it.
    setenv("PELLOWIN_TIME_KEYS", server.KeyEntry().c_str(), 1);
}

}  // namespace pellowin
