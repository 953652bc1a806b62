/*
 * Answers requests from a handler in this process and holds each outcome back until the simulated
 * clock reaches its due time. `Get` settles success or failure at once; the transfer it returns
 * merely waits, so a test must advance the clock before a delayed answer shows up in `Poll`.
 */
#include "platform/simulated/simulated_network.h"

#include "platform/clock.h"

namespace pellowin {
namespace {

/// An outcome that is known from the start and told when it is due.
class DelayedTransfer final : public IHttpTransfer {
public:
    // Reads the time through `this->clock` because the parameter has already been moved from. That
    // needs `clock` declared before `dueMs`.
    DelayedTransfer(std::shared_ptr<const IClock> clock, std::chrono::milliseconds delay, HttpResponse outcome)
        : clock(std::move(clock)),
          dueMs(this->clock->ElapsedRealtimeMs() + delay.count()),
          outcome(std::move(outcome)) {}

    std::optional<HttpResponse> Poll() override {
        if (clock->ElapsedRealtimeMs() < dueMs) return std::nullopt;
        return outcome;
    }

private:
    std::shared_ptr<const IClock> clock;
    std::int64_t dueMs;
    HttpResponse outcome;
};

}  // namespace

NetworkReachability SimulatedNetwork::Reachability() {
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::unique_ptr<IHttpTransfer> SimulatedNetwork::Get(const HttpRequest& request) {
    const auto failAfter = [this](std::chrono::milliseconds delay, const char* error) {
        return std::make_unique<DelayedTransfer>(clock, delay,
                                                 HttpResponse::Failed(HttpResult::ConnectionError, error));
    };
    if (!online || !handler) return failAfter({}, "Couldn't connect to server");
    // With a latency of 800 ms and a time-out of 500 ms the request fails after 500 ms. Equal
    // values still succeed, and a time-out of zero sets no limit.
    if (request.timeout.count() > 0 && latency > request.timeout) {
        return failAfter(request.timeout, "Timeout was reached");
    }
    // The handler runs now, at the request, and not when the answer falls due.
    return std::make_unique<DelayedTransfer>(clock, latency, handler(request));
}

}  // namespace pellowin
