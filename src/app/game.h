#pragma once

#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/window.h"

namespace pellowin {

struct GameSettings {
    std::uint64_t seed = 0;
    WindowSize size{540, 960};
    AudioMode audio = AudioMode::Silent;
    /// Adds the cheat panels and the test scene.
    bool developer = false;
};

/// One run of the app, from launch to its end, on any device. It needs no window: whoever has one passes on its
/// events and draws `Shared<Display>()` after each frame. Destroying it ends the app, which saves everything.
class Game {
public:
    static constexpr int kTargetFrameRate = 60;

    Game(Device device, const GameSettings& settings);

    /// Begins start-up, which goes on over the next frames.
    void Start();
    void Handle(const InputEvent& event);
    /// In the background the game stands still.
    void RunFrame(double realSeconds);

    bool IsInBackground() const;

private:
    static void SetInBackground(bool inBackground);

    Scene scene;
};

}  // namespace pellowin
