#pragma once

#include <chrono>

#include "app/game.h"
#include "app/options.h"
#include "engine/render/graphics.h"
#include "platform/data_directory.h"
#include "platform/log_file.h"

namespace pellowin {

/// The game in its window, on the real machine.
class DesktopApp {
public:
    /// Throws, with one line for the player, when the machine cannot run the game.
    explicit DesktopApp(const Options& options);

    /// Until the window is closed or the process is asked to end.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    /// False once the player has quit.
    bool PassOnEvents();
    void Idle();
    void ShowFrame();

    DataDirectory directory;
    LogFile log;
    Window window;
    Graphics graphics;
    Device device;
    Game game;
    Clock::time_point lastFrame = Clock::now();
};

}  // namespace pellowin
