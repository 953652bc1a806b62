/*
 * Plays an ignition, a delayed loop and a delayed tail, with one flag that lets only the first of
 * repeated Start or Stop calls through.
 */
#include "game/weapons/flamethrower/flame_sound.h"

#include "game/frame/events/i_event_bus.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {
namespace {

constexpr Seconds kLoopDelay = 0.1f;
constexpr Seconds kTailDelay = 0.025f;

}  // namespace

void FlameSound::Start(bool isAbility) {
    if (std::exchange(soundPlaying, true)) return;
    frame.Bus().Publish(isAbility ? BusKeys::TWFlameThrowerAbility : BusKeys::TWFlameThrowerIni);
    startSoundCoroutine = InvokeAfter(this, kLoopDelay, [this] { frame.StartLoop(BusKeys::TWFlameThrowerLoop); });
}

void FlameSound::Stop() {
    if (!std::exchange(soundPlaying, false)) return;
    // Stopping within kLoopDelay of the start cancels the waiting loop, which would otherwise
    // begin after StopLoop and play on.
    startSoundCoroutine.Stop();
    stopLoopCoroutine.Stop();
    frame.StopLoop();
    stopLoopCoroutine = InvokeAfter(this, kTailDelay, [this] { frame.Bus().Publish(BusKeys::TWFlameThrowerTail); });
}

}  // namespace pellowin
