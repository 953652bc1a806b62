#pragma once

#include <memory>

#include "platform/crypto.h"

namespace pellowin {

class IKeyStorage;
class Preferences;

/// Makes and checks the code that shows whether a stored anchor was edited.
class ITrustedTimeStateProtector {
public:
    virtual ~ITrustedTimeStateProtector() = default;

    virtual std::string Protect(ByteView canonicalStateBytes) = 0;
    virtual bool Verify(ByteView canonicalStateBytes, std::string_view protection) = 0;
};

/// HMAC-SHA256 under a key that is made on first use and kept in the key storage.
class HmacStateProtector final : public ITrustedTimeStateProtector {
public:
    /// Earlier installs kept the key in `preferences`; one found there moves to `keys`.
    HmacStateProtector(std::shared_ptr<IKeyStorage> keys, std::shared_ptr<Preferences> preferences);

    std::string Protect(ByteView canonicalStateBytes) override;
    bool Verify(ByteView canonicalStateBytes, std::string_view protection) override;

private:
    const Bytes& GetOrCreateKey();
    Bytes LoadKey();
    void StoreKey(const std::string& text);

    std::shared_ptr<IKeyStorage> keys;
    std::shared_ptr<Preferences> preferences;
    Bytes keyBytes;
};

}  // namespace pellowin
