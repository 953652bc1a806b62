#pragma once

#include "core/signal.h"

namespace pellowin {

/// A signal that announces a state. A new listener hears the current one at once.
template <class T>
class StateSignal {
public:
    /// As `Signal::Add`.
    template <class Who, class Listener>
    void Add(Who owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            (owner->*listener)(state);
        } else {
            listener(state);
        }
        signal.Add(owner, std::move(listener));
    }

    void Remove(Owner owner) { signal.Remove(owner); }

    /// Announces `value`, even when it is the same as before.
    void Invoke(T value) {
        state = value;
        signal.Invoke(value);
    }

    const T& State() const { return state; }

private:
    Signal<T> signal;
    T state{};
};

}  // namespace pellowin
