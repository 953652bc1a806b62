/*
 * Passes notifications to the device's scheduler, turning a relative delay into an absolute time.
 * The channel is set up in the constructor, before anything is scheduled.
 */
#include "game/device/notification_service.h"

#include "engine/scene/scene.h"
#include "platform/device.h"

namespace pellowin {

NotificationService::NotificationService() : device(Shared<Device>()) {
    device.notifications->Initialize({"general_notifications", "General", "General game notifications"});
    ClearAllNotifications();
}

int NotificationService::AddNotification(std::string title, std::string message, std::int64_t delaySeconds) {
    if (delaySeconds <= 0) throw std::invalid_argument("Delay must be greater than zero seconds.");
    // The fire time is wall clock in milliseconds: a delay of 60 seconds adds 60000. The number
    // `Schedule` returns goes to the caller.
    return device.notifications->Schedule({
        .title = std::move(title),
        .text = std::move(message),
        .smallIcon = "icon_0",
        .largeIcon = "icon_1",
        .fireTimeMs = device.clock->WallClockMs() + delaySeconds * 1000,
    });
}

void NotificationService::CancelNotification(int id) {
    device.notifications->Cancel(id);
}

void NotificationService::ClearAllNotifications() {
    device.notifications->CancelAll();
}

}  // namespace pellowin
