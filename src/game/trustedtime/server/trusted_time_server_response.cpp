/*
 * Reads a time server's JSON answer and builds the text that its signature covers. The envelope
 * maps the wire names onto the response's members, and the payload is then put together from those
 * members, not from the JSON received. The text checks keep the payload's separators and control
 * characters out of its strings.
 */
#include "game/trustedtime/server/trusted_time_server_response.h"

#include <fmt/core.h>

#include "core/json.h"

namespace pellowin {
namespace {

/// The names that the answer's members have on the wire.
struct ServerTimeEnvelope {
    void Fields(FieldList& fields) {
        fields.Add("unix_ms", response.UnixMilliseconds);
        fields.Add("issued_at_ms", response.IssuedAtMilliseconds);
        fields.Add("expires_at_ms", response.ExpiresAtMilliseconds);
        fields.Add("nonce", response.Nonce);
        fields.Add("server_id", response.ServerId);
        fields.Add("key_id", response.KeyId);
        fields.Add("signature_alg", response.SignatureAlgorithm);
        fields.Add("signature", response.SignatureBase64);
    }

    TrustedTimeServerResponse response;
};

/// The control characters are U+0000 to U+001F and U+007F to U+009F; in UTF-8 those from U+0080 on follow 0xC2.
bool IsSafeOptional(std::string_view text) {
    unsigned char previous = 0;
    for (const unsigned char byte : text) {
        const bool isControl = byte < 0x20 || byte == 0x7F || (previous == 0xC2 && byte <= 0x9F);
        if (isControl || byte == '&' || byte == '=') return false;
        previous = byte;
    }
    return true;
}

bool IsSafeRequired(std::string_view text) {
    return !text.empty() && IsSafeOptional(text);
}

}  // namespace

TrustedTimeServerResponse TrustedTimeServerResponse::FromEnvelope(std::string_view json) {
    ServerTimeEnvelope envelope;
    try {
        OverwriteFromJson(envelope, json);
    } catch (const DataError&) {
        // The reader's own message would quote whatever the server sent.
        throw DataError("Trusted time response JSON was empty or malformed.");
    }
    return envelope.response;
}

Bytes TrustedTimeSignaturePayload::BuildCanonicalPayload(const TrustedTimeServerResponse& response) {
    // Names, order and separators have to match the server's text byte for byte, or the signature
    // check fails for a genuine answer.
    return ToBytes(fmt::format("unix_ms={}&issued_at_ms={}&expires_at_ms={}&nonce={}&server_id={}&key_id={}",
                               response.UnixMilliseconds, response.IssuedAtMilliseconds, response.ExpiresAtMilliseconds,
                               response.Nonce, response.ServerId, response.KeyId));
}

bool TrustedTimeSignaturePayload::HasSafeCanonicalStrings(const TrustedTimeServerResponse& response) {
    // The key id alone may be empty, so that an answer without one can still pass where no
    // signature is required.
    return IsSafeRequired(response.Nonce) && IsSafeRequired(response.ServerId) && IsSafeOptional(response.KeyId);
}

}  // namespace pellowin
