#include "game/trustedtime/server/nonce_provider.h"

#include <fmt/format.h>

#include "platform/crypto.h"

namespace pellowin {

std::string DefaultNonceProvider::CreateNonce() {
    constexpr std::size_t kGuidSize = 16;
    Bytes guid = SecureRandomBytes(kGuidSize);
    // The version and variant bits that mark a GUID as random (RFC 4122).
    guid[6] = (guid[6] & 0x0F) | 0x40;
    guid[8] = (guid[8] & 0x3F) | 0x80;
    return fmt::format("{:02x}", fmt::join(guid, ""));
}

}  // namespace pellowin
