#pragma once

#include <functional>
#include <tuple>
#include <typeindex>

#include "core/ref.h"
#include "game/frame/events/bus_keys.h"

namespace pellowin {

/// Lets parts that do not know each other talk: one publishes what happened, and whoever subscribed to that key hears
/// it inside the call, in the order of subscription. A listener's exception is logged, and the listeners after it are
/// still called. Subscribing or unsubscribing during a publication counts from the next one.
///
///     eventBus.Subscribe(BusKeys::ChapterStart, this, [this](int levelId) { ... });
///     eventBus.Publish(BusKeys::ChapterStart, levelId);
class IEventBus {
public:
    virtual ~IEventBus() = default;

    /// The subscription ends with its owner.
    template <class... Payload, std::invocable<const Payload&...> Callback>
    void Subscribe(BusKey<Payload...> key, Owner owner, Callback listener) {
        Add(IdentityOf(key), owner, [listener = std::move(listener)](const void* payload) {
            std::apply(listener, *static_cast<const std::tuple<const Payload&...>*>(payload));
        });
    }

    template <class... Payload, class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(BusKey<Payload...> key, T* owner, Method method) {
        Subscribe(key, Owner(owner), std::bind_front(method, owner));
    }

    /// Ends the owner's last subscription to the key, if it has one.
    template <class... Payload>
    void Unsubscribe(BusKey<Payload...> key, Owner owner) {
        Remove(IdentityOf(key), owner);
    }

    /// Allocates nothing.
    template <class... Payload>
    void Publish(BusKey<Payload...> key, std::type_identity_t<const Payload&>... payload) {
        const std::tuple<const Payload&...> packed(payload...);
        Deliver(IdentityOf(key), &packed);
    }

protected:
    /// One text with two payload types names two unrelated events.
    struct Identity {
        std::string_view text;
        std::type_index payloadType;
    };
    using Listener = std::function<void(const void* payload)>;

private:
    template <class Key>
    static Identity IdentityOf(Key key) {
        return {key.text, typeid(Key)};
    }

    virtual void Add(Identity event, Owner owner, Listener listener) = 0;
    virtual void Remove(Identity event, Owner owner) = 0;
    virtual void Deliver(Identity event, const void* payload) = 0;
};

}  // namespace pellowin
