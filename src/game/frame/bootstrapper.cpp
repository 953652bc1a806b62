#include "game/frame/bootstrapper.h"

#include "engine/scene/guarded.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/frame/resources/i_pool_system.h"
#include "platform/app_lifecycle.h"

namespace pellowin {
namespace {

struct StartUp {
    std::function<Routine()> install;
    Ref<Bootstrapper> instance;
};

void SaveProfiles() {
    if (auto* profiles = Shared<ProjectContext>().GetService<IPlayerProfileManager>()) profiles->SaveAll();
}

}  // namespace

bool Bootstrapper::IsReady() {
    const Ref<Bootstrapper> instance = Shared<StartUp>().instance;
    return instance && instance->isReady;
}

void Bootstrapper::SetInstaller(std::function<Routine()> install) {
    Shared<StartUp>().install = std::move(install);
}

Bootstrapper& Bootstrapper::CreateBootstrapperIfNeeded() {
    if (Bootstrapper* instance = Shared<StartUp>().instance.Get()) return *instance;
    return Scene::Current().Create("Bootstrapper").Add<Bootstrapper>();
}

bool Bootstrapper::BecomeReady() {
    Bootstrapper& instance = CreateBootstrapperIfNeeded();
    const Signal<> waiting = std::exchange(instance.OnReadyAction, {});
    instance.isReady = true;
    // One broken component must not leave the ones queued behind it without their services.
    bool hasAllRun = true;
    waiting.InvokeAll([&](const std::exception& exception) {
        ReportHookFailure(exception, nullptr);
        hasAllRun = false;
    });
    return hasAllRun;
}

void Bootstrapper::OnCreate() {
    StartUp& startUp = Shared<StartUp>();
    startUp.instance = this;
    // A phone rarely lets an app end cleanly: going to the background may be the last it hears.
    Shared<AppLifecycle>().OnPause.Add(this, [](bool isPaused) {
        if (isPaused) SaveProfiles();
    });
    if (startUp.install) StartRoutine(startUp.install());
}

void Bootstrapper::OnDestroy() {
    const ProjectContext& context = Shared<ProjectContext>();
    // Whatever a pooled object does on its way out, the profiles are still saved.
    if (auto* pool = context.GetService<IPoolSystem>()) Guarded([pool] { pool->Clear(); });
    SaveProfiles();
}

void Bootstrapper::WhenReady(Owner owner, std::function<void()> callback) {
    Bootstrapper& instance = CreateBootstrapperIfNeeded();
    if (instance.isReady) {
        callback();
    } else {
        instance.OnReadyAction.Add(owner, std::move(callback));
    }
}

}  // namespace pellowin
