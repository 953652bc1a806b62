#pragma once

#include <exception>
#include <functional>

#include "core/ref.h"
#include "core/stable_list.h"

namespace pellowin {

/// An event with listeners, called in the order they were added.
///
/// A listener is skipped once its owner is gone, so nobody has to unsubscribe merely because it is being destroyed.
/// Adding or removing during `Invoke` takes effect from the next one. A listener's exception reaches the caller, unless
/// it is `InvokeAll` that calls them.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) = default;
    Signal& operator=(Signal&&) = default;

    void Add(Owner owner, Listener listener) {
        std::vector<Entry>& list = entries.Edit();
        std::erase_if(list, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        list.push_back({owner, std::move(listener)});
    }

    /// `signal.Add(this, &Hero::OnShot)`
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method) {
        Add(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of that owner.
    void Remove(Owner owner) {
        if (IsEmpty()) return;
        std::erase_if(entries.Edit(), [owner](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() { entries = {}; }
    bool IsEmpty() const { return entries.Size() == 0; }

    void Invoke(Args... args) const {
        for (const Entry& entry : entries.Walk()) {
            if (entry.owner.IsAlive()) entry.listener(args...);
        }
    }

    /// Calls every listener, even after one has thrown: each exception goes to `onFailure`.
    template <class OnFailure>
    void InvokeAll(const OnFailure& onFailure, Args... args) const {
        for (const Entry& entry : entries.Walk()) {
            if (!entry.owner.IsAlive()) continue;
            try {
                entry.listener(args...);
            } catch (const std::exception& exception) {
                onFailure(exception);
            }
        }
    }

private:
    struct Entry {
        Owner owner;
        Listener listener;
    };

    StableList<Entry> entries;
};

/// `callback`, made to do nothing once `owner` is gone. For answers that may come on a later frame.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... args) mutable {
        if (owner.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace pellowin
