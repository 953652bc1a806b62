#pragma once

#include <stdexcept>

#include "engine/scene/routine.h"
#include "game/trustedtime/server/trusted_time_server_response.h"
#include "game/trustedtime/trusted_time_task.h"

namespace pellowin {

/// A request that brought no answer, with the reason that the sync reports.
class TrustedTimeNetworkException final : public std::runtime_error {
public:
    TrustedTimeNetworkException(TrustedTimeSyncFailureReason failureReason, const std::string& message,
                                std::int64_t responseCode = 0)
        : std::runtime_error(message), FailureReason(failureReason), ResponseCode(responseCode) {}

    TrustedTimeSyncFailureReason FailureReason;
    std::int64_t ResponseCode;  ///< The HTTP status; 0 when there was none.
};

/// A way to ask a server for the time.
class ITrustedTimeServerProvider {
public:
    virtual ~ITrustedTimeServerProvider() = default;

    /// Sets `answer`, which belongs to the routine that awaits this one, or throws.
    virtual Routine GetServerTimeAsync(std::string nonce, std::stop_token cancellation,
                                       std::optional<TrustedTimeServerResponse>& answer) = 0;
};

}  // namespace pellowin
