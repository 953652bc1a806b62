/*
 * Pulls the living particles of its effects toward its object and reports each arrival. `Attract`
 * keeps nothing between frames: it derives a particle's progress from its age before and after the
 * step.
 */
#include "engine/ui/particles/particle_attractor.h"

#include "engine/scene/scene.h"

namespace pellowin {
namespace {

/// The share of its life by which a particle has arrived, so that it is seen to before it dies.
constexpr float kArrival = 0.95f;

}  // namespace

void ParticleAttractor::Fields(FieldList& fields) {
    fields.Add("delay", delay);
    fields.Add("onAttracted", onAttracted);
}

void ParticleAttractor::AddParticleSystem(UiParticles& effect) {
    // Keeps an effect from being listed twice, and drops those that are gone.
    RemoveParticleSystem(effect);
    effects.emplace_back(&effect);
}

void ParticleAttractor::RemoveParticleSystem(UiParticles& effect) {
    std::erase_if(effects, [&](const Ref<UiParticles>& held) { return !held || held.Get() == &effect; });
}

void ParticleAttractor::OnUpdate() {
    int arrivals = 0;
    for (const Ref<UiParticles>& effect : effects) {
        if (effect) arrivals += Attract(effect->System());
    }
    // Invoked after the loop, as a listener may change `effects`.
    for (; arrivals > 0; --arrivals) onAttracted.Invoke();
}

int ParticleAttractor::Attract(ParticleSystem& effect) const {
    const Vec2 goal = effect.ParticlesToWorld().Inverse().ApplyToPoint(GetObject().Position()).XY();
    const Seconds step = effect.useUnscaledTime ? Time::RealDelta() : Time::Delta();
    // Squared, so the pull starts gently and quickens.
    const auto progressAt = [this](float lifeShare) { return std::pow(InverseLerp(delay, kArrival, lifeShare), 2.0f); };

    int arrivals = 0;
    for (Particle& particle : effect.Particles()) {
        if (particle.age >= particle.lifetime) continue;
        const float before = progressAt(particle.LifeShare());
        const float after = progressAt((particle.age + step) / particle.lifetime);
        if (after == 1) {
            // Ends the particle, and the check above then keeps it from arriving again.
            particle.age = particle.lifetime;
            ++arrivals;
        } else {
            // The part of the remaining way to cover now: progress from 0.2 to 0.6 is 0.4 / 0.8,
            // half of it. The particle's own velocity fades by the same share.
            const float share = (after - before) / (1 - before);
            particle.position = Lerp(particle.position, goal, share);
            particle.velocity *= 1 - share;
        }
    }
    return arrivals;
}

}  // namespace pellowin
