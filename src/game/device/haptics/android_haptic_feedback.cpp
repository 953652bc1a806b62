/*
 * Turns game feedback types into Android haptic constants and plays them through the bridge. Types
 * with a pattern run as a routine of timed steps; the others play one pulse directly. Both ways
 * end in PlaySingle, which connects on first use and logs failures instead of passing them on, so
 * a caller never has to handle them.
 */
#include "game/device/haptics/android_haptic_feedback.h"

#include "core/log.h"
#include "platform/haptics.h"

namespace pellowin {
namespace {

using enum HapticFeedbackType;
using Step = AndroidHapticFeedback::Step;

// Each number is the wait after its step: here the pulses come at 0, 0.1 and 0.24 seconds.
constexpr Step kHeroDeath[] = {{Error, 0.1f}, {Heavy, 0.14f}, {Medium}};
constexpr Step kEnemyStationDestroyed[] = {{Medium, 0.045f}, {Selection, 0.06f}, {Success}};
constexpr Step kBossKilled[] = {{Heavy, 0.08f}, {Heavy, 0.12f}, {Success, 0.07f}, {Selection, 0.09f}, {Success}};

std::span<const Step> PatternOf(HapticFeedbackType type) {
    switch (type) {
        case HeroDeath: return kHeroDeath;
        case EnemyStationDestroyed: return kEnemyStationDestroyed;
        case BossKilled: return kBossKilled;
        // An empty span tells Play that the type is a single pulse.
        default: return {};
    }
}

HapticConstant ConstantOf(HapticFeedbackType type, int apiLevel) {
    // Confirm and Reject need this API level; below it, success falls back to a context click and
    // error to a long press.
    const bool knowsVerdicts = apiLevel >= kConfirmAndRejectApiLevel;
    switch (type) {
        case Medium: return HapticConstant::VirtualKey;
        case Heavy: return HapticConstant::LongPress;
        case Success: return knowsVerdicts ? HapticConstant::Confirm : HapticConstant::ContextClick;
        case Warning: return HapticConstant::ContextClick;
        case Error: return knowsVerdicts ? HapticConstant::Reject : HapticConstant::LongPress;
        case Selection:
        case SawDamageTick: return HapticConstant::ClockTick;
        default: return HapticConstant::KeyboardTap;
    }
}

}  // namespace

void AndroidHapticFeedback::Play(HapticFeedbackType type) {
    const std::span<const Step> pattern = PatternOf(type);
    if (pattern.empty()) {
        PlaySingle(type);
        return;
    }
    // A new pattern replaces the one still running, so their steps do not mix. A single pulse
    // leaves it running.
    currentPattern.Stop();
    currentPattern = StartRoutine(this, PlayPattern(pattern));
}

// The span outlives each wait because the patterns are constants with static storage.
Routine AndroidHapticFeedback::PlayPattern(std::span<const Step> steps) {
    for (const Step& step : steps) {
        PlaySingle(step.type);
        // Real time keeps the rhythm the same when game time is slowed or paused.
        if (step.delayAfter > 0) co_await WaitRealSeconds(step.delayAfter);
    }
}

void AndroidHapticFeedback::PlaySingle(HapticFeedbackType type) {
    if (!EnsureInitialized()) return;
    try {
        bridge.PerformHapticFeedback(ConstantOf(type, bridge.ApiLevel()));
    } catch (const std::exception& failure) {
        Log::Warning("Android haptic feedback failed: {}", failure.what());
        // This pulse is lost, but the next one connects again.
        initialized = false;
    }
}

// A failed attempt is not remembered, so each later pulse tries again until one connects.
bool AndroidHapticFeedback::EnsureInitialized() {
    if (initialized) return true;
    try {
        initialized = bridge.Connect();
        if (initialized) Log::Info("Android haptic initialized successfully.");
    } catch (const std::exception& failure) {
        Log::Warning("Android haptic initialization failed: {}", failure.what());
    }
    return initialized;
}

}  // namespace pellowin
