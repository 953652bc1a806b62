#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stop_token>

#include "game/trustedtime/trusted_time_sync_result.h"

namespace pellowin {

/// Unwinds work whose cancellation was requested.
class OperationCanceled final : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

inline void ThrowIfCanceled(const std::stop_token& cancellation) {
    if (cancellation.stop_requested()) throw OperationCanceled();
}

/// How a piece of the trusted clock's background work stands. The work goes on whether or not anyone looks.
struct TrustedTimeTaskState {
    bool IsCompleted = false;  ///< It has ended, in whichever way.
    bool IsCanceled = false;
    std::optional<std::string> Failure;           ///< The message of the exception that ended it.
    std::optional<TrustedTimeSyncResult> Result;  ///< Of its sync, when it ran one to the end.
};

using TrustedTimeTask = std::shared_ptr<const TrustedTimeTaskState>;

/// For a request that needs no work.
inline TrustedTimeTask CompletedTrustedTimeTask() {
    return std::make_shared<TrustedTimeTaskState>(TrustedTimeTaskState{.IsCompleted = true});
}

}  // namespace pellowin
