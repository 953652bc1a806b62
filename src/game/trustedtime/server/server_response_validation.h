#pragma once

#include "game/trustedtime/server/trusted_time_server_response.h"
#include "game/trustedtime/trusted_time_sync_result.h"

namespace pellowin {

class ITrustedTimeSignatureVerifier;
struct TrustedTimeConfig;

/// Why an answer was refused, with a signal when it looks forged.
struct ResponseRejection {
    TrustedTimeSyncFailureReason reason;
    std::string message;
    std::optional<TamperSignal> signal;
};

/// Checks the round trip, nonce, expiry, fields and signature, in that order. Nothing means that the answer is
/// accepted.
std::optional<ResponseRejection> ValidateServerResponse(const TrustedTimeServerResponse& response,
                                                        std::string_view nonce, int roundTripMs,
                                                        const TrustedTimeConfig& config,
                                                        const ITrustedTimeSignatureVerifier& verifier);

}  // namespace pellowin
