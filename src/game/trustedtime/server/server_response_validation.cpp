/*
 * Decides whether a time server's answer may be used, and otherwise says why not. The checks run
 * in sequence and the first that fails gives the result, so later ones can rely on earlier ones.
 * The signature comes last, and only where the configuration requires it. Nothing is kept between
 * calls.
 */
#include "game/trustedtime/server/server_response_validation.h"

#include <algorithm>

#include "game/trustedtime/signature/signature_verifier.h"
#include "game/trustedtime/trusted_time_config.h"

namespace pellowin {
namespace {

using Reason = TrustedTimeSyncFailureReason;
using Kind = TamperSignalKind;

/// The end of the year 9999. Up to here, no sum that the clock makes can overflow.
constexpr std::int64_t kLatestUnixMs = 253'402'300'799'999;

// Builds the refusals that also report tampering. The others are written as a reason and a message
// alone, which leaves their signal empty.
ResponseRejection Forged(Reason reason, std::string message, Kind kind, std::string signalMessage) {
    return {reason, std::move(message), TamperSignal{kind, std::move(signalMessage)}};
}

// The pointer leads into the configuration's own list, so it holds only while that list is
// unchanged. Of several keys with the same id, the first is used.
const TrustedTimeServerKey* TryFindKey(const TrustedTimeConfig& config, const std::string& keyId) {
    const auto key = std::ranges::find(config.ServerPublicKeys, keyId, &TrustedTimeServerKey::KeyId);
    return key == config.ServerPublicKeys.end() ? nullptr : &*key;
}

/// Nothing when the key or signature cannot be decoded, or the verifier fails.
std::optional<bool> TryVerify(const TrustedTimeServerResponse& response, const TrustedTimeServerKey& key,
                              const ITrustedTimeSignatureVerifier& verifier) {
    // Calling value() on a failed decoding throws too, so bad Base64 and a throwing verifier end
    // in the same handler.
    try {
        return verifier.Verify(response.SignatureAlgorithm, response.KeyId, FromBase64(key.PublicKeyBase64).value(),
                               TrustedTimeSignaturePayload::BuildCanonicalPayload(response),
                               FromBase64(response.SignatureBase64).value());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<ResponseRejection> ValidateSignature(const TrustedTimeServerResponse& response,
                                                   const TrustedTimeConfig& config,
                                                   const ITrustedTimeSignatureVerifier& verifier) {
    if (!response.HasSignature()) return {{Reason::MissingSignature, "Server response did not include a signature."}};
    const TrustedTimeServerKey* key = TryFindKey(config, response.KeyId);
    if (!key) {
        return Forged(Reason::UnknownKeyId, "Unknown server key id.", Kind::UnknownServerKey,
                      "Server response used an unknown key id.");
    }
    const std::optional<bool> isValid = TryVerify(response, *key, verifier);
    // This asks whether there is a verdict at all, not whether it is false, and has to come before
    // the verdict is read. No signal goes with it, because the configured key may be what failed
    // to decode.
    if (!isValid) return {{Reason::MalformedResponse, "Server response signature or key was malformed."}};
    if (*isValid) return std::nullopt;
    return Forged(Reason::InvalidSignature, "Invalid server signature.", Kind::ServerSignatureInvalid,
                  "Server response signature was invalid.");
}

}  // namespace

std::optional<ResponseRejection> ValidateServerResponse(const TrustedTimeServerResponse& response,
                                                        std::string_view nonce, int roundTripMs,
                                                        const TrustedTimeConfig& config,
                                                        const ITrustedTimeSignatureVerifier& verifier) {
    // A limit of 0 or less turns this check off. With a limit of 5000, a round trip of 5000 passes
    // and 5001 is refused.
    if (const int limit = config.EffectiveMaxSyncRoundTripMs(); limit > 0 && roundTripMs > limit) {
        return {{Reason::RoundTripTooHigh, "Round trip time was too high."}};
    }
    if (response.Nonce != nonce) {
        return Forged(Reason::NonceMismatch, "Server nonce mismatch.", Kind::ServerNonceMismatch,
                      "Trusted time response nonce did not match request nonce.");
    }
    // Has to come before the expiry check, which adds to this number: within the range, half of
    // even the largest int cannot overflow the sum.
    if (response.UnixMilliseconds < 0 || response.UnixMilliseconds > kLatestUnixMs) {
        return {{Reason::MalformedResponse, "Server response time was out of range."}};
    }
    // Half the round trip stands for the answer's way back, so the device's own clock plays no
    // part. With a server time of 1,000,000 and a round trip of 400, an expiry of 1,000,200 is
    // refused and 1,000,201 passes.
    if (response.UnixMilliseconds + roundTripMs / 2 >= response.ExpiresAtMilliseconds) {
        return Forged(Reason::ResponseExpired, "Server response expired.", Kind::ServerResponseExpired,
                      "Trusted time response was expired.");
    }
    if (!TrustedTimeSignaturePayload::HasSafeCanonicalStrings(response)) {
        return {{Reason::MalformedResponse, "Server response contains unsafe canonical fields."}};
    }
    // From here on an answer without a required signature is accepted, and one that it carries
    // anyway is not looked at.
    if (!config.RequireSignedServerTime) return std::nullopt;
    return ValidateSignature(response, config, verifier);
}

}  // namespace pellowin
