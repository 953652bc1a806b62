/*
 * Sets up the scene's shared store with the device, assets, audio, display and input, then passes
 * window events and frames on to them. The constructor only hands the installer to the
 * bootstrapper; the services themselves are built after Start, while frames run. Whether the game
 * is in the background is kept in the shared AppLifecycle, which RunFrame asks before it moves the
 * scene.
 */
#include "app/game.h"

#include "app/installer.h"
#include "app/type_list.h"
#include "engine/render/display.h"
#include "engine/ui/input/input.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/connect_sdks.h"
#include "platform/app_lifecycle.h"

namespace pellowin {

Game::Game(Device device, const GameSettings& settings) : scene(settings.seed) {
    // What is made first goes last, so the services can still use all of this as they go.
    SharedStore& store = scene.Store();
    store.Emplace<Device>(std::move(device));
    ConnectSdks();
    AddAllTypes(store.Get<TypeRegistry>());
    store.Emplace<Assets>(ContentPaths::BesideExecutable());
    store.Emplace<AudioSystem>(settings.audio);
    store.Get<Display>().SetWindowSize(settings.size.width, settings.size.height);
    store.Emplace<Input>();

    Installer& installer = store.Emplace<Installer>(settings.developer);
    // The lambda holds a reference into the store, so the installer must stay there for as long as
    // the bootstrapper may call it.
    Bootstrapper::SetInstaller([&installer] { return installer.Install2(); });
}

void Game::Start() {
    Bootstrapper::CreateBootstrapperIfNeeded();
}

void Game::Handle(const InputEvent& event) {
    if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
        Shared<Display>().SetWindowSize(resize->width, resize->height);
    }
    if (std::holds_alternative<BackgroundEvent>(event)) SetInBackground(true);
    if (std::holds_alternative<ForegroundEvent>(event)) SetInBackground(false);
    // Resize, background and foreground events go on to the input as well, after they have taken
    // effect above.
    Shared<Input>().Push(event);
}

void Game::RunFrame(double realSeconds) {
    // Notifications are looked after even in the background, where the scene gets no frame.
    Shared<Device>().notifications->Update(IsInBackground());
    if (!IsInBackground()) scene.RunFrame(realSeconds);
}

bool Game::IsInBackground() const {
    return Shared<AppLifecycle>().IsPaused();
}

void Game::SetInBackground(bool inBackground) {
    Guarded([&] { Shared<AppLifecycle>().SetPaused(inBackground); });
    Shared<AudioSystem>().SetSuspended(inBackground);
}

}  // namespace pellowin
