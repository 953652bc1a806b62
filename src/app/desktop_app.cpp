/*
 * Drives the game from a real window. Each turn of the loop first hands all waiting events to the
 * game, then either draws a frame or, in the background, waits without drawing. Both paths set the
 * time of the last frame, from which the next frame's length and its earliest start are worked
 * out.
 */
#include "app/desktop_app.h"

#include <random>
#include <thread>

#include "app/window_icon.h"
#include "engine/render/display.h"
#include "platform/content_paths.h"
#include "platform/desktop/desktop_device.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;

/// How often a minimised game looks for notifications that have fallen due.
constexpr auto kIdlePeriod = 1s;

GameSettings SettingsFor(const Options& options, const Window& window) {
    // Without a seed option each launch draws its own from the system, so runs differ unless a
    // seed is given.
    return {.seed = options.seed ? *options.seed : std::random_device{}(),
            .size = window.Size(),
            .audio = AudioMode::Speakers,
            .developer = options.developer};
}

}  // namespace

// Members are built in the order the header declares them, and later ones use earlier ones: the
// log needs the directory, the device needs the graphics report, and the game needs the device and
// the window's size. Reordering the declarations would break this.
DesktopApp::DesktopApp(const Options& options)
    : directory(options.dataDirectory ? *options.dataDirectory : DataDirectory::DefaultPath()),
      log(directory.LogPath()),
      window({.size = options.size}),
      graphics(ContentPaths::BesideExecutable()),
      device(MakeDesktopDevice(directory, graphics.Report())),
      game(device, SettingsFor(options, window)) {
    SetWindowIcon(window);
}

void DesktopApp::Run() {
    game.Start();
    while (PassOnEvents()) game.IsInBackground() ? Idle() : ShowFrame();
}

bool DesktopApp::PassOnEvents() {
    while (const std::optional<InputEvent> event = window.PollEvent()) {
        if (std::holds_alternative<QuitEvent>(*event)) return false;
        game.Handle(*event);
    }
    return true;
}

void DesktopApp::Idle() {
    window.WaitForEvent(kIdlePeriod);
    device.notifications->Update(true);
    // Moving the clock on here keeps the time spent in the background from reaching the game as
    // one huge frame when it returns.
    lastFrame = Clock::now();
}

void DesktopApp::ShowFrame() {
    // A driver may promise to wait for the screen and then not do it, so the frame rate is capped either way.
    constexpr double kVsyncHeadroom = 0.9;
    // With vsync the sleep lasts only until 0.9 / 60 s = 15 ms after the last frame, which leaves
    // the final wait to Present. Without it the sleep makes up the full 16.7 ms.
    const double period = (window.HasVsync() ? kVsyncHeadroom : 1) / Game::kTargetFrameRate;
    std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>(period));

    const Clock::time_point now = Clock::now();
    game.RunFrame(std::chrono::duration<double>(now - lastFrame).count());
    // This is the time from before drawing, so the cost of Compose, Draw and Present counts
    // towards the next frame's length.
    lastFrame = now;
    graphics.Draw(Shared<Display>().Compose());
    window.Present();
}

}  // namespace pellowin
