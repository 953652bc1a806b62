// Starts the trusted clock on the line named `anchor` as its stored record, with the line named `answer` as all that
// its server says. Where a line holds "VALID" in place of its seal it is sealed properly, so that odd values get
// further.

#include "campaigns/fuzz/json_mutator.h"
#include "core/json.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "game/trustedtime/anchor/hmac_state_protector.h"
#include "game/trustedtime/server/trusted_time_server_response.h"
#include "game/trustedtime/signature/signature_verifier.h"
#include "game/trustedtime/trusted_time.h"
#include "game/trustedtime/trusted_time_clock.h"
#include "platform/simulated/simulated_device.h"
#include "timeserver/time_server.h"

namespace pellowin {
namespace {

constexpr std::string_view kValid = "VALID";
constexpr int kOk = 200;

// An anchor that does not parse, or whose StateMac is anything but kValid, comes back untouched,
// so bad records reach the clock too. The seal is made with this device's keys and preferences, so
// the clock must run on the same device.
std::string Sealed(const std::string& anchor, const SimulatedDevice& device) {
    std::optional<TrustedTimeState> state = TrustedTimeState::TryDeserialize(anchor);
    if (!state || state->StateMac != kValid) return anchor;
    state->StateMac = HmacStateProtector(device.keys, device.preferences).Protect(state->GetCanonicalBytes());
    return state->Serialize();
}

// Only the first exact match counts, with no space around the colon; without one the text stays as
// it is. The value goes in unescaped, so it must need no escaping.
void Fill(std::string& json, std::string_view member, std::string_view value) {
    const std::string blank = fmt::format(R"("{}":"{}")", member, kValid);
    const std::size_t at = json.find(blank);
    if (at != json.npos) json.replace(at, blank.size(), fmt::format(R"("{}":"{}")", member, value));
}

std::string Signed(std::string answer, const HttpRequest& request, const TimeSigner& signer) {
    // The nonce is what follows the last '=' of the URL. It must be filled in before the payload
    // is built, because the signature is made from the answer as it then stands.
    Fill(answer, "nonce", request.url.substr(request.url.rfind('=') + 1));
    try {
        const auto payload =
            TrustedTimeSignaturePayload::BuildCanonicalPayload(TrustedTimeServerResponse::FromEnvelope(answer));
        Fill(answer, "signature", ToBase64(signer.Sign(payload)));
    } catch (const DataError&) {
        // It goes out as it is.
    }
    return answer;
}

void ReadClock() {
    TrustedTime::GetSnapshot();
    TrustedTime::LogInitialized();
    TrustedTimeClock::TryGetEconomyUnixTimeSeconds();
    TrustedTimeClock::TryGetEconomyLocalIntervalStartUnixMilliseconds(std::chrono::hours(8));
}

void RunClockOn(std::string_view input) {
    static const TimeSigner signer = TimeSigner::Generate();
    const LogSink silence([](LogLevel, std::string_view) {});
    TrustedTimeConfig config = TrustedTimeConfig::CreateDefault({"http://time.invalid/"});
    config.ServerPublicKeys = {{.KeyId = TimeServer::kKeyId, .PublicKeyBase64 = ToBase64(signer.PublicKey())}};
    // The sync is started by hand further down, so that the first reading comes before it.
    config.AutoSyncOnInitialize = false;
    config.SyncAttempts = 1;

    SimulatedDevice device;
    // When a name is repeated, its last line wins, since both the preference and the handler are
    // overwritten. Lines with other names are ignored.
    for (const JsonLine& line : SplitJsonLines(input)) {
        if (line.name == "anchor")
            device.preferences->SetString(TrustedTimeState::kStorageKey, Sealed(line.json, device));
        if (line.name != "answer") continue;
        // The handler keeps its own copy of the text, because it outlives the line; the signer is
        // static and needs no capture.
        device.network->handler = [answer = line.json](const HttpRequest& request) {
            return HttpResponse::Answered(kOk, Signed(answer, request, signer));
        };
    }

    const Ed25519SignatureVerifierAsset verifier;
    Scene scene;
    scene.Store().Emplace<Device>(device.AsDevice());
    TrustedTime::InitializeAsync(config, verifier);
    ReadClock();
    // The device's clock and the frame advance by the same 0.1 seconds. The loop has no limit of
    // its own, so a sync that never completes shows up as a libFuzzer timeout.
    for (const TrustedTimeTask sync = TrustedTime::Service().SyncAsync(); !sync->IsCompleted;) {
        device.clock->Advance(std::chrono::milliseconds(100));
        scene.RunFrame(0.1);
    }
    ReadClock();
    // Two days are six of the eight-hour intervals that ReadClock asks about.
    device.clock->Advance(std::chrono::days(2));
    ReadClock();
    TrustedTime::Flush();
}

}  // namespace
}  // namespace pellowin

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    pellowin::RunClockOn({data, size});
    return 0;
}
