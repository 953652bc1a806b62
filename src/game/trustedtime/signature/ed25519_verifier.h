#pragma once

#include "platform/crypto.h"

/// Ed25519 signature verification, by the cofactorless equation of RFC 8032.
namespace pellowin::Ed25519Verifier {

/// Answers false, and never throws, for a malformed key or signature or an algorithm other than "Ed25519".
bool Verify(std::string_view signatureAlgorithm, ByteView publicKey, ByteView message, ByteView signature);

/// The 32 bytes of a key that is given raw or as a DER SubjectPublicKeyInfo.
std::optional<ByteView> TryGetRawPublicKey(ByteView publicKey);

}  // namespace pellowin::Ed25519Verifier
