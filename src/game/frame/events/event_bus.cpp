/*
 * Files listeners by key text and then by payload type, and calls them in order when that pair is
 * published. Adding creates the list for a new pair; removing and delivering only look it up, so
 * an unknown pair does nothing there.
 */
#include "game/frame/events/event_bus.h"

#include <algorithm>

#include "engine/scene/guarded.h"

namespace pellowin {

void EventBus::Add(Identity event, Owner owner, Listener listener) {
    std::vector<Subscription>& list = events[std::string(event.text)][event.payloadType].Edit();
    // Delivery only skips the subscriptions of ended owners, so they are dropped here.
    std::erase_if(list, [](const Subscription& subscription) { return !subscription.owner.IsAlive(); });
    list.push_back({owner, std::move(listener)});
}

void EventBus::Remove(Identity event, Owner owner) {
    Subscriptions* subscriptions = Find(event);
    if (!subscriptions) return;
    std::vector<Subscription>& list = subscriptions->Edit();
    // Searching backwards finds the newest one: in A, B, A the last A goes. A reverse iterator's
    // `base()` lies one past its element, hence the `std::next`.
    const auto last = std::ranges::find(list.rbegin(), list.rend(), owner, &Subscription::owner);
    if (last != list.rend()) list.erase(std::next(last).base());
}

void EventBus::Deliver(Identity event, const void* payload) {
    // Comes before the lookup, so that watchers also hear keys without subscribers.
    OnPublished.Invoke(event.text);
    const Subscriptions* subscriptions = Find(event);
    if (!subscriptions) return;
    for (const Subscription& subscription : subscriptions->Walk()) {
        if (!subscription.owner.IsAlive()) continue;
        // Each listener is a part of its own: the sound of a hit must not be lost because its shake failed.
        try {
            subscription.listener(payload);
        } catch (const std::exception& exception) {
            ReportHookFailure(exception, nullptr);
        }
    }
}

EventBus::Subscriptions* EventBus::Find(Identity event) {
    const auto byText = events.find(event.text);
    if (byText == events.end()) return nullptr;
    const auto byType = byText->second.find(event.payloadType);
    return byType == byText->second.end() ? nullptr : &byType->second;
}

}  // namespace pellowin
