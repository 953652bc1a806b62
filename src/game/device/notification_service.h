#pragma once

#include "game/contracts/i_notification_service.h"

namespace pellowin {

struct Device;

/// Schedules the game's notifications on one channel. It begins by dropping those of earlier runs of the app.
class NotificationService final : public INotificationService {
public:
    NotificationService();

    int AddNotification(std::string title, std::string message, std::int64_t delaySeconds) override;
    void CancelNotification(int id) override;
    void ClearAllNotifications();

private:
    const Device& device;
};

}  // namespace pellowin
