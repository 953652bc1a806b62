/*
 * Carries a component through its life by comparing flags, so that a hook runs on a change of
 * state and repeated calls do nothing. Creation comes first, because `RefreshRunning` lets nothing
 * run before `isCreated` is set. Removal only marks the component and queues it with the scene.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace pellowin {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (object) RefreshRunning();
}

void Component::Remove() {
    if (std::exchange(isDoomed, true)) return;
    Scene::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyAfter(Seconds delay) {
    object->DestroyAfter(delay);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive() || isFinished) return {};
    hasRoutines = true;
    return pellowin::StartRoutine(this, std::move(routine));
}

RoutineHandle Component::InvokeAfter(Seconds delay, std::function<void()> action) {
    return StartRoutine(Delayed(delay, std::move(action)));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Scene::Current().routines.StopAll(this);
}

void Component::WatchTransform() {
    isWatchingTransform = true;
    object->hasWatchers = true;
}

void Component::Call(void (Component::*hook)()) {
    Guarded([&] { (this->*hook)(); }, object);
}

void Component::CreateIfDue() {
    if (isCreated || isFinished || !object->IsActive()) return;
    // Set before the hook runs, so a hook that activates objects cannot bring about a second
    // `OnCreate`.
    isCreated = true;
    Call(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool shouldRun = isCreated && !isFinished && isEnabled && object->IsActive();
    if (isRunning != shouldRun) {
        // Stored before the hook, so an `OnEnable` that disables its own component gets a matching
        // `OnDisable` from the nested call.
        isRunning = shouldRun;
        Scene::Current().SetListed(*this, isRunning);
        Call(isRunning ? &Component::OnEnable : &Component::OnDisable);
    }
    if (!object->IsActive()) StopAllRoutines();
}

void Component::Finish() {
    if (std::exchange(isFinished, true)) return;
    // `isFinished` now forces `shouldRun` to false, which puts `OnDisable` ahead of `OnDestroy`.
    RefreshRunning();
    StopAllRoutines();
    if (isCreated) Call(&Component::OnDestroy);
}

void Component::LeavePassForGood(Pass pass) {
    Scene::Current().passes[pass].Remove(*this);
    passSlots[pass] = kNeverListed;
}

}  // namespace pellowin
