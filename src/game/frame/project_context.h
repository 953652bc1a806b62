#pragma once

#include "engine/scene/scene.h"

namespace pellowin {

/// The registry of services, each under its interface. It is `Shared<ProjectContext>()`, so what it owns outlives every
/// object and goes in the reverse order of its creation. Components get at it through `Bootstrapper`.
class ProjectContext {
public:
    /// Registers a service that is owned elsewhere, such as a component or an asset, in place of an earlier one.
    template <class Interface>
    void AddService(std::type_identity_t<Interface>& service) {
        services.Provide(service);
    }

    /// Builds a service and registers it: `context.AddService<IPoolSystem, PoolSystem>()`.
    template <class Interface, class Service, class... Args>
    Service& AddService(Args&&... args) {
        Service& service = Create<Service>(std::forward<Args>(args)...);
        AddService<Interface>(service);
        return service;
    }

    /// Builds and keeps something that has no interface, or that is registered only later.
    template <class Service, class... Args>
    Service& Create(Args&&... args) {
        return services.Emplace<Service>(std::forward<Args>(args)...);
    }

    /// Null when nothing is registered under it.
    template <class Interface>
    Interface* GetService() const {
        return services.Find<Interface>();
    }

    /// Like `GetService`, but a missing service throws.
    template <class Interface>
    Interface& RequireService() const {
        if (Interface* service = GetService<Interface>()) return *service;
        ThrowMissing(__PRETTY_FUNCTION__);
    }

private:
    [[noreturn]] static void ThrowMissing(const char* request);

    SharedStore services;
};

}  // namespace pellowin
