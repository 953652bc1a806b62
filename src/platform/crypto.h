#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pellowin {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

Bytes ToBytes(std::string_view text);

/// The standard alphabet, with padding.
std::string ToBase64(ByteView bytes);
/// Skips white space; nothing when the rest is not padded Base64.
std::optional<Bytes> FromBase64(std::string_view text);

/// Bytes that nobody can predict, fit for keys and nonces.
Bytes SecureRandomBytes(std::size_t count);

Bytes Sha512(ByteView message);
Bytes HmacSha256(ByteView key, ByteView message);

/// Takes equally long wherever the first difference lies.
bool FixedTimeEquals(ByteView a, ByteView b);

}  // namespace pellowin
