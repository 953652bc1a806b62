/*
 * Wraps OpenSSL's encoding, hashing and random functions in calls that take and return byte
 * containers. A failure inside the library becomes an exception, so no caller receives a
 * half-filled buffer, while malformed Base64 is an ordinary empty result.
 */
#include "platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace pellowin {
namespace {

// Base64 writes each group of three bytes as four letters.
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupLetters = 4;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The cryptography library failed.");
}

}  // namespace

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ToBase64(ByteView bytes) {
    // The encoder also writes a closing zero byte, hence the extra one. Two bytes reserve (0 + 1)
    // * 4 + 1 = 5, of which the returned length, 4, is kept.
    Bytes letters((bytes.size() / kGroupBytes + 1) * kGroupLetters + 1);
    const int length = EVP_EncodeBlock(letters.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {letters.begin(), letters.begin() + length};
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string::npos; });
    // White space alone encodes no bytes, which differs from malformed text.
    if (letters.empty()) return Bytes{};

    // OpenSSL reads "=" as zero bits wherever it stands, and leaves the padding in its result.
    const std::size_t padding = letters.ends_with("==") ? 2 : letters.ends_with('=') ? 1 : 0;
    // "ab=c" is refused because its "=" stands at 2, before the padding could begin at 4.
    if (letters.size() % kGroupLetters != 0 || letters.find('=') < letters.size() - padding) return std::nullopt;
    Bytes bytes(letters.size() / kGroupLetters * kGroupBytes);
    if (EVP_DecodeBlock(bytes.data(), ToBytes(letters).data(), static_cast<int>(letters.size())) != std::ssize(bytes)) {
        return std::nullopt;
    }
    // "TQ==" decodes to three bytes, of which the last two are padding, so one remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

Bytes Sha512(ByteView message) {
    Bytes digest(SHA512_DIGEST_LENGTH);
    Require(SHA512(message.data(), message.size(), digest.data()) != nullptr);
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView message) {
    Bytes code(SHA256_DIGEST_LENGTH);
    Require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), message.data(), message.size(), code.data(),
                 nullptr) != nullptr);
    return code;
}

bool FixedTimeEquals(ByteView a, ByteView b) {
    // The lengths must match first, since the comparison reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace pellowin
