#pragma once

#include <cstdint>
#include <string>

namespace pellowin {

/// Reminders that the device shows while the game is in the background.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// Answers the notification's id. Throws `std::invalid_argument` unless the delay is above 0.
    virtual int AddNotification(std::string title, std::string message, std::int64_t delaySeconds) = 0;
    /// Cancels it whether it is scheduled or shown.
    virtual void CancelNotification(int id) = 0;
};

}  // namespace pellowin
