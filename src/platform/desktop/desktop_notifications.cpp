/*
 * Hands notifications to a worker thread, which alone talks to libnotify. Showing and withdrawing
 * both become orders in one queue, so they are carried out in the order they were posted. The
 * worker keeps each bubble it has shown under its id, so that a later order can close it.
 */
#include "platform/desktop/desktop_notifications.h"

#include <libnotify/notify.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace pellowin {
namespace {

constexpr const char* kAppName = "Pellowin";

/// The game's own icons are not installed in the desktop's theme, so it borrows the standard one for games.
constexpr const char* kIconName = "applications-games";

struct Order {
    int id = 0;
    std::optional<Notification> notification;  ///< None withdraws it.
    bool withSound = false;
};

}  // namespace

class DesktopNotifications::Worker {
public:
    void Post(Order order) {
        const std::lock_guard lock(mutex);
        orders.push_back(std::move(order));
        posted.notify_one();
    }

private:
    using Bubble = std::unique_ptr<NotifyNotification, decltype(&g_object_unref)>;

    void Run(const std::stop_token& stop) {
        if (!notify_init(kAppName)) return;
        while (const std::optional<Order> order = Take(stop)) Carry(*order);
        // The bubbles are libnotify's objects and must be released before it is shut down.
        bubbles.clear();
        notify_uninit();
    }

    std::optional<Order> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // Wakes for a new order or a request to stop; the predicate covers orders posted before
        // the wait began.
        posted.wait(lock, stop, [this] { return !orders.empty(); });
        // Stopping wins over waiting orders: those still queued are dropped, so that closing does
        // not wait for them.
        if (stop.stop_requested()) return std::nullopt;
        Order order = std::move(orders.front());
        orders.pop_front();
        return order;
    }

    void Carry(const Order& order) {
        if (!order.notification) {
            // Extracting also forgets the bubble. An id that is not held is ignored.
            if (const auto entry = bubbles.extract(order.id)) notify_notification_close(entry.mapped().get(), nullptr);
            return;
        }
        Bubble bubble(
            notify_notification_new(order.notification->title.c_str(), order.notification->text.c_str(), kIconName),
            g_object_unref);
        notify_notification_set_hint(bubble.get(), "suppress-sound", g_variant_new_boolean(!order.withSound));
        // A bubble that could not be shown is not kept, so withdrawing it does nothing.
        if (notify_notification_show(bubble.get(), nullptr)) bubbles.emplace(order.id, std::move(bubble));
    }

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<Order> orders;
    std::map<int, Bubble> bubbles;  ///< Touched only by the thread.
    // Declared last so that the thread starts after the queue exists. It is also destroyed first,
    // which requests the stop and joins before the mutex and queue go.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

DesktopNotifications::DesktopNotifications() = default;
DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::Show(int id, const NotificationChannel& channel, const Notification& notification) {
    if (!worker) worker = std::make_unique<Worker>();
    worker->Post({id, notification, channel.sound});
}

void DesktopNotifications::Withdraw(int id) {
    // Without a worker nothing has been shown, so none is started.
    if (worker) worker->Post({id, std::nullopt, false});
}

}  // namespace pellowin
