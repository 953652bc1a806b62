/*
 * Keeps a shared map from type to attractor and pulses the icon when particles arrive. OnEnable
 * registers the attractor and notes the icon's size, which Pulse and OnDisable rely on. OnDisable
 * leaves the entry in place, so a lookup can return an inactive counter.
 */
#include "game/combat/coins/ui_particle_register.h"

#include "engine/scene/scene.h"
#include "engine/ui/particles/particle_attractor.h"

namespace pellowin {
namespace {

constexpr float kPulseScale = 1.4f;
// The time of one direction, so a whole pulse takes about twice as long.
constexpr Seconds kPulseTime = 0.1f;

struct ParticleAttractors : std::map<AttractorType, Ref<ParticleAttractor>> {};

}  // namespace

ParticleAttractor* UIParticleRegister::TryGetAttractor(AttractorType type) {
    // An unknown type gets an empty entry, which reads as null.
    return Shared<ParticleAttractors>()[type].Get();
}

void UIParticleRegister::Actions(ActionList& actions) {
    actions.Add("OnAttract", [this] { OnAttract(); });
}

void UIParticleRegister::OnAttract() {
    if (GetObject().Get<ParticleAttractor>()) StartRoutine(Pulse());
}

void UIParticleRegister::OnEnable() {
    originalScale = GetObject().LocalScale();
    Shared<ParticleAttractors>()[type] = GetObject().Get<ParticleAttractor>();
}

void UIParticleRegister::OnDisable() {
    // A pulse that is cut short would leave its size as the next original one.
    StopAllRoutines();
    GetObject().SetLocalScale(originalScale);
}

Routine UIParticleRegister::Pulse() {
    co_await Scale(originalScale, originalScale * kPulseScale);
    co_await Scale(originalScale * kPulseScale, originalScale);
}

Routine UIParticleRegister::Scale(Vec3 from, Vec3 to) {
    for (Seconds elapsed = 0; elapsed < kPulseTime; elapsed += Time::Delta()) {
        // Halfway, at 0.05 of 0.1 seconds, a size going from 1 to 1.4 is 1.2.
        GetObject().SetLocalScale(Lerp(from, to, elapsed / kPulseTime));
        co_await NextFrame();
    }
    // The loop ends short of the goal: with frames of 0.04 its last step is at 0.08, which gives
    // 1.32.
    GetObject().SetLocalScale(to);
}

}  // namespace pellowin
