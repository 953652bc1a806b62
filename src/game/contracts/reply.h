#pragma once

#include <functional>

#include "core/ref.h"

namespace pellowin {

/// An optional answer to a request, which is dropped once its owner is gone:
///
///     heroService.GetItem(id, {this, [this](const HeroItemSO& item) { ... }});
template <class... Args>
class Reply {
public:
    /// Nobody wants the answer.
    Reply() = default;
    Reply(Owner owner, std::function<void(Args...)> callback) : owner(owner), callback(std::move(callback)) {}
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Reply(T* owner, Method method) : Reply(Owner(owner), std::bind_front(method, owner)) {}

    void operator()(Args... args) const {
        if (callback && owner.IsAlive()) callback(args...);
    }

private:
    Owner owner;
    std::function<void(Args...)> callback;
};

}  // namespace pellowin
