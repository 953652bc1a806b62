#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace pellowin {

class IClock;

/// The group under which the device lists the game's notifications, and how it announces them.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool alert = true;
    bool badge = true;
    bool sound = true;
    bool vibration = true;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTimeMs = 0;  ///< On the device's wall clock.
};

/// Where notifications appear. Neither call waits for the device.
class INotificationDisplay {
public:
    virtual ~INotificationDisplay() = default;

    virtual void Show(int id, const NotificationChannel& channel, const Notification& notification) = 0;
    virtual void Withdraw(int id) = 0;
};

/// Holds notifications until their time. One that falls due while the game is in the foreground is dropped.
class NotificationCenter {
public:
    NotificationCenter(std::shared_ptr<const IClock> clock, std::shared_ptr<INotificationDisplay> display);

    /// Sets the channel of all notifications. The desktop asks the player for no permission.
    void Initialize(NotificationChannel newChannel);

    /// Answers the notification's id, which is above 0.
    int Schedule(Notification notification);

    /// Cancels a notification, scheduled or shown. An unknown id is ignored.
    void Cancel(int id);
    void CancelAll();

    /// Deals with what has fallen due. The app calls it every frame, and now and then while in the background.
    void Update(bool inBackground);

    const std::map<int, Notification>& Scheduled() const { return scheduled; }

private:
    std::shared_ptr<const IClock> clock;
    std::shared_ptr<INotificationDisplay> display;
    NotificationChannel channel;
    std::map<int, Notification> scheduled;
    std::set<int> shown;
    int nextId = 1;
};

}  // namespace pellowin
