#pragma once

#include <string>

namespace pellowin {

/// Gives each request a text that its answer must repeat, so that an old answer cannot be played back.
class INonceProvider {
public:
    virtual ~INonceProvider() = default;

    virtual std::string CreateNonce() = 0;
};

/// A random GUID, as 32 lower-case hexadecimal digits.
class DefaultNonceProvider final : public INonceProvider {
public:
    std::string CreateNonce() override;
};

}  // namespace pellowin
