#include "game/weapons/contact/crowd_control.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

/// Keeps a component switched off for as long as it exists. One that was off already is left to whoever did that.
class Halt {
public:
    explicit Halt(Component* component) : halted(component && component->IsEnabled() ? component : nullptr) {
        if (halted) halted->SetEnabled(false);
    }
    ~Halt() {
        if (halted) halted->SetEnabled(true);
    }
    Halt(const Halt&) = delete;
    Halt& operator=(const Halt&) = delete;

private:
    Ref<Component> halted;
};

}  // namespace

Routine CrowdControl::PushBack(Ref<Object> enemy, float distance, Seconds duration) {
    const Vec3 start = enemy->Position();
    const Vec3 end = start + Vec3{distance, 0};
    for (Seconds elapsed = 0; elapsed < duration && enemy;) {
        elapsed += Time::kFixedStep;
        enemy->SetPosition(Lerp(start, end, elapsed / duration));
        co_await NextFixedStep();
    }
    if (enemy) enemy->SetPosition(end);
}

Routine CrowdControl::Stune(Ref<Object> enemy, Seconds duration) {
    const Halt stateMachine(enemy->Get<Animator>());
    const Halt clip(enemy->GetInChildren<Animation>());
    co_await WaitSeconds(duration);
}

}  // namespace pellowin
