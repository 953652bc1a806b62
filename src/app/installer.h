#pragma once

#include "app/trusted_time_bootstrap.h"
#include "engine/assets/assets.h"
#include "game/frame/project_context.h"

namespace pellowin {

class LoadingScreen;

/// The start-up sequence: behind the loading screen it builds every service once, in a fixed order, and registers it.
/// It is the one place that knows every service.
class Installer {
public:
    explicit Installer(bool withDeveloperTools) : withDeveloperTools(withDeveloperTools) {}

    Routine Install2();

private:
    Routine InstallProfiles();
    Routine ShowLoadingScreen();
    Routine InstallFrame();
    Routine InstallScreens();
    Routine InstallUpgrades();
    Routine InstallRunServices();
    Routine InstallDeviceAndRegistries();
    Routine InstallWorld();
    Routine InstallShopAndTutorial();
    Routine InstallListeners();
    Routine Finish();

    /// Shows the title of the step just done, and moves the bar on.
    void SetLoading(std::string_view title);

    template <class Interface>
    Interface& Get() const {
        return context.RequireService<Interface>();
    }

    /// Copies a template into the scene and registers its `Service` as `Interface`.
    template <class Interface, class Service = Interface>
    Service& AddFromTemplate(const Template& source) {
        Service& service = Instantiate(source).Require<Service>();
        context.AddService<Interface>(service);
        return service;
    }

    ProjectContext& context = Shared<ProjectContext>();
    bool withDeveloperTools;
    TrustedTimeBootstrap trustedTime;
    Ref<LoadingScreen> loadingScreen;
    int loadingStep = 0;
};

}  // namespace pellowin
