#pragma once

#include "core/signal.h"

namespace pellowin {

/// Whether the app is paused, that is, in the background. The app sets it; game code reaches it as
/// `Shared<AppLifecycle>()`, and learns of the app's end from its destroy hooks.
class AppLifecycle {
public:
    bool IsPaused() const { return isPaused; }

    void SetPaused(bool paused) {
        if (isPaused == paused) return;
        isPaused = paused;
        OnPause.Invoke(paused);
    }

    /// True on going to the background, false on coming back.
    Signal<bool> OnPause;

private:
    bool isPaused = false;
};

}  // namespace pellowin
