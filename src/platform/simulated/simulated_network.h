#pragma once

#include <functional>

#include "platform/network.h"

namespace pellowin {

class IClock;

/// A network whose one server is a function of this process.
class SimulatedNetwork final : public INetwork {
public:
    explicit SimulatedNetwork(std::shared_ptr<const IClock> clock) : clock(std::move(clock)) {}

    NetworkReachability Reachability() override;
    std::unique_ptr<IHttpTransfer> Get(const HttpRequest& request) override;

    bool online = true;
    std::chrono::milliseconds latency{0};  ///< Until an answer arrives; beyond its time-out the request fails.
    std::function<HttpResponse(const HttpRequest&)> handler;  ///< Without one, no connection is made.

private:
    std::shared_ptr<const IClock> clock;
};

}  // namespace pellowin
