#pragma once

#include "platform/notification_center.h"

namespace pellowin {

/// Shows notifications through libnotify, and nothing where no notification service runs. Talking to that service
/// can take seconds, so it is done on a thread that starts with the first notification.
class DesktopNotifications final : public INotificationDisplay {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    void Show(int id, const NotificationChannel& channel, const Notification& notification) override;
    void Withdraw(int id) override;

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace pellowin
