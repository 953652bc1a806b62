#pragma once

#include "platform/network.h"

namespace pellowin {

/// The machine's network, spoken to through libcurl. HTTPS certificates are verified.
class CurlNetwork final : public INetwork {
public:
    /// Reachable when an interface other than loopback is up and has an address.
    NetworkReachability Reachability() override;
    std::unique_ptr<IHttpTransfer> Get(const HttpRequest& request) override;

private:
    NetworkReachability reachability = NetworkReachability::NotReachable;
    std::chrono::steady_clock::time_point nextCheck;
};

}  // namespace pellowin
