#pragma once

#include <map>

#include "core/signal.h"
#include "core/strings.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {

/// The game's one bus: a list of subscriptions for each key and payload type.
class EventBus final : public IEventBus {
public:
    /// Every key as it is published, whatever its payload, for tools that watch the game.
    Signal<std::string_view> OnPublished;

private:
    struct Subscription {
        Owner owner;
        Listener listener;
    };
    using Subscriptions = StableList<Subscription>;

    void Add(Identity event, Owner owner, Listener listener) override;
    void Remove(Identity event, Owner owner) override;
    void Deliver(Identity event, const void* payload) override;
    Subscriptions* Find(Identity event);

    StringMap<std::map<std::type_index, Subscriptions>> events;
};

}  // namespace pellowin
