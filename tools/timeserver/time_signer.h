#pragma once

#include <filesystem>
#include <memory>

#include "platform/crypto.h"

struct evp_pkey_st;

namespace pellowin {

/// An Ed25519 private key. It signs with OpenSSL, and so shares no arithmetic with the game's verifier.
class TimeSigner {
public:
    /// A new key that is stored nowhere.
    static TimeSigner Generate();

    /// The PEM key in `file`, which is made, owner-only, when absent. Throws `std::runtime_error` when that fails.
    static TimeSigner LoadOrCreate(const std::filesystem::path& file);

    Bytes PublicKey() const;
    Bytes Sign(ByteView message) const;

private:
    explicit TimeSigner(evp_pkey_st* ownedKey);
    std::string ToPem() const;

    std::shared_ptr<evp_pkey_st> key;
};

}  // namespace pellowin
