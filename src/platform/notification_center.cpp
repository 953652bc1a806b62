/*
 * Keeps scheduled notifications in memory until `Update` finds them due by the wall clock. In the
 * background a due one goes to the display and its id into `shown`; in the foreground it just
 * leaves the schedule. Only ids in `shown` are withdrawn from the display.
 */
#include "platform/notification_center.h"

#include "platform/clock.h"

namespace pellowin {

NotificationCenter::NotificationCenter(std::shared_ptr<const IClock> clock,
                                       std::shared_ptr<INotificationDisplay> display)
    : clock(std::move(clock)), display(std::move(display)) {}

void NotificationCenter::Initialize(NotificationChannel newChannel) {
    channel = std::move(newChannel);
}

int NotificationCenter::Schedule(Notification notification) {
    scheduled.emplace(nextId, std::move(notification));
    return nextId++;
}

void NotificationCenter::Cancel(int id) {
    scheduled.erase(id);
    if (shown.erase(id) > 0) display->Withdraw(id);
}

void NotificationCenter::CancelAll() {
    scheduled.clear();
    for (const int id : shown) display->Withdraw(id);
    shown.clear();
}

void NotificationCenter::Update(bool inBackground) {
    const std::int64_t now = clock->WallClockMs();
    for (auto entry = scheduled.begin(); entry != scheduled.end();) {
        const auto& [id, notification] = *entry;
        // A fire time equal to `now` is already due.
        if (notification.fireTimeMs > now) {
            ++entry;
            continue;
        }
        if (inBackground) {
            display->Show(id, channel, notification);
            shown.insert(id);
        }
        // This comes last because `id` and `notification` refer into the entry. The erase answers
        // the next entry, which keeps the loop valid.
        entry = scheduled.erase(entry);
    }
}

}  // namespace pellowin
