#pragma once

#include "platform/sdk/notice_queue.h"

namespace pellowin {

/// Stands in for a store's in-app review. The desktop has none, so both steps end without showing anything.
class StoreReviewSdk {
public:
    enum class ErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
    using Answer = std::function<void(ErrorCode)>;

    explicit StoreReviewSdk(NoticeQueue& notices) : notices(notices) {}

    void RequestReviewFlow(Answer answer) { Step(ErrorCode::ErrorRequestingFlow, std::move(answer)); }
    void LaunchReviewFlow(Answer answer) { Step(ErrorCode::ErrorLaunchingFlow, std::move(answer)); }

    /// The step that fails, if any.
    ErrorCode failure = ErrorCode::NoError;

private:
    void Step(ErrorCode error, Answer answer) {
        notices.Post(std::bind_front(std::move(answer), failure == error ? error : ErrorCode::NoError));
    }

    NoticeQueue& notices;
};

}  // namespace pellowin
