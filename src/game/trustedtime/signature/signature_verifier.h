#pragma once

#include "engine/assets/asset.h"
#include "game/trustedtime/signature/ed25519_verifier.h"

namespace pellowin {

/// Decides whether an answer was signed with a server's key.
class ITrustedTimeSignatureVerifier {
public:
    virtual ~ITrustedTimeSignatureVerifier() = default;

    virtual bool Verify(std::string_view signatureAlgorithm, std::string_view keyId, ByteView publicKey,
                        ByteView canonicalPayload, ByteView signature) const = 0;
};

/// Stands in where no verifier was configured, so that nothing is trusted by omission.
class RejectingSignatureVerifier final : public ITrustedTimeSignatureVerifier {
public:
    bool Verify(std::string_view, std::string_view, ByteView, ByteView, ByteView) const override { return false; }
};

/// A verifier that the settings asset can name.
class TrustedTimeSignatureVerifierAsset : public Asset, public ITrustedTimeSignatureVerifier {};

/// The Ed25519 verifier in the form that the settings file can name.
class Ed25519SignatureVerifierAsset final : public TrustedTimeSignatureVerifierAsset {
public:
    bool Verify(std::string_view signatureAlgorithm, std::string_view, ByteView publicKey, ByteView canonicalPayload,
                ByteView signature) const override {
        return Ed25519Verifier::Verify(signatureAlgorithm, publicKey, canonicalPayload, signature);
    }
};

}  // namespace pellowin
