#pragma once

#include <cstdint>
#include <string>

#include "platform/crypto.h"

namespace pellowin {

/// A time server's answer, as yet unchecked. Times are Unix milliseconds.
struct TrustedTimeServerResponse {
    std::int64_t UnixMilliseconds = 0;
    std::int64_t IssuedAtMilliseconds = 0;
    std::int64_t ExpiresAtMilliseconds = 0;
    std::string Nonce;
    std::string ServerId;
    std::string KeyId;
    std::string SignatureAlgorithm;
    std::string SignatureBase64;

    /// Reads the JSON envelope, in which a missing member is 0 or empty. Throws for any other text.
    static TrustedTimeServerResponse FromEnvelope(std::string_view json);

    bool HasSignature() const { return !SignatureBase64.empty(); }
};

/// The text that a server signs.
namespace TrustedTimeSignaturePayload {

Bytes BuildCanonicalPayload(const TrustedTimeServerResponse& response);

/// Nothing in the payload is escaped, so a text that holds its separators could pass for other fields.
bool HasSafeCanonicalStrings(const TrustedTimeServerResponse& response);

}  // namespace TrustedTimeSignaturePayload
}  // namespace pellowin
