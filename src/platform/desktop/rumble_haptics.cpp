/*
 * Turns feedback constants into rumble pulses through SDL. The motor is looked for once and kept,
 * even when the search finds no device; only a failed pulse discards it, so the next call searches
 * again.
 */
#include "platform/desktop/rumble_haptics.h"

#include <SDL.h>

#include <stdexcept>

namespace pellowin {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse PulseOf(HapticConstant constant) {
    switch (constant) {
        case HapticConstant::ClockTick: return {0.2f, 10};
        case HapticConstant::KeyboardTap: return {0.3f, 15};
        case HapticConstant::VirtualKey: return {0.5f, 25};
        case HapticConstant::ContextClick: return {0.6f, 30};
        case HapticConstant::Confirm: return {0.7f, 40};
        case HapticConstant::LongPress: return {0.9f, 60};
        case HapticConstant::Reject: return {1.0f, 90};
    }
    // Reached only by a value outside the enumeration, which gives a still pulse.
    return {0, 0};
}

}  // namespace

class RumbleHaptics::Motor {
public:
    Motor() {
        if (!started || SDL_NumHaptics() <= 0) return;
        device.reset(SDL_HapticOpen(0));
        // A device that cannot rumble is closed and counts as absent.
        if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
    }

    ~Motor() {
        // The device must be closed before its subsystem is shut down.
        device.reset();
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool IsPresent() const { return device != nullptr; }
    bool Play(Pulse pulse) { return SDL_HapticRumblePlay(device.get(), pulse.strength, pulse.milliseconds) == 0; }

private:
    bool started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device{nullptr, SDL_HapticClose};
};

RumbleHaptics::RumbleHaptics() = default;
RumbleHaptics::~RumbleHaptics() = default;

bool RumbleHaptics::Connect() {
    if (!motor) motor = std::make_unique<Motor>();
    return motor->IsPresent();
}

void RumbleHaptics::PerformHapticFeedback(HapticConstant constant) {
    // Having no device is not an error: the call returns quietly.
    if (!Connect() || motor->Play(PulseOf(constant))) return;
    // Copies SDL's message first, since closing the device may replace it.
    const std::runtime_error failure(SDL_GetError());
    motor.reset();
    throw failure;
}

}  // namespace pellowin
