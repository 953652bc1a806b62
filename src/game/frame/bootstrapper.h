#pragma once

#include "game/frame/project_context.h"

namespace pellowin {

/// The start-up object. It runs the start-up routine, holds the ready callbacks of components until that has built
/// every service, and saves the game when the app ends.
///
///     void Saw::OnCreate() {
///         Bootstrapper::Inject(this, eventBus, gameService);    // fills these pointer members
///         Bootstrapper::OnReadyAddListener(this, &Saw::OnReady);  // void OnReady(ITower& tower)
///     }
class Bootstrapper final : public Component {
public:
    /// Calls `callback` when start-up has finished, at once if it has, and never if `owner` is gone by then. Each of
    /// its parameters names a service: a pointer is null when none is registered, and a reference then throws.
    template <class Callback>
    static void OnReadyAddListener(Owner owner, Callback callback) {
        using Signature = decltype(std::function(callback));
        WhenReady(owner, [callback]() mutable { CallWithServices(callback, std::type_identity<Signature>{}); });
    }

    template <class T, class Base, class... Services>
    static void OnReadyAddListener(T* owner, void (Base::*method)(Services...)) {
        WhenReady(owner, [owner, method] { (owner->*method)(Resolve<Services>()...); });
    }

    /// A ready callback that only stores services in members of `owner`.
    template <class... Services>
    static void Inject(Owner owner, Services*&... members) {
        WhenReady(owner, [&members...] { ((members = Resolve<Services*>()), ...); });
    }

    static bool IsReady();

    /// Sets what makes the start-up routine. The app does so before anything creates the start-up object.
    static void SetInstaller(std::function<Routine()> install);
    /// The routine's first step runs inside the call that creates the object.
    static Bootstrapper& CreateBootstrapperIfNeeded();
    /// Ends start-up and runs the waiting callbacks in order. One that throws is logged and the rest still run; the
    /// answer is then false.
    static bool BecomeReady();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static void WhenReady(Owner owner, std::function<void()> callback);

    template <class Parameter>
    static Parameter Resolve() {
        if constexpr (std::is_pointer_v<Parameter>) {
            return Shared<ProjectContext>().GetService<std::remove_const_t<std::remove_pointer_t<Parameter>>>();
        } else {
            return Shared<ProjectContext>().RequireService<std::remove_cvref_t<Parameter>>();
        }
    }

    template <class Callback, class... Services>
    static void CallWithServices(Callback& callback, std::type_identity<std::function<void(Services...)>>) {
        callback(Resolve<Services>()...);
    }

    Signal<> OnReadyAction;
    bool isReady = false;
};

}  // namespace pellowin
