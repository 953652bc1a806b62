/*
 * Ties a particle simulation to the life of a scene object. It is seeded on creation, may start on
 * enabling, steps at the end of each frame while alive, and is cleared on disabling. Calls that
 * can include children go through Visit, which applies the same small function to each system it
 * reaches.
 */
#include "engine/particles/particle_system.h"

#include "engine/scene/scene.h"

namespace pellowin {
namespace {

/// Hands out the seeds of a scene's effects.
struct EffectSeeds {
    // One generator serves the scene, so an effect's seed depends on how many were created before
    // it.
    Rng random;
};

}  // namespace

template <class Visitor>
bool ParticleSystem::Visit(bool withChildren, Visitor visitor) const {
    // The cast lets the const IsAlive share this walk with the calls that change a system; its own
    // visitor only reads.
    if (visitor(const_cast<ParticleSystem&>(*this))) return true;
    return withChildren && GetObject().Visit(Search::ActiveOnly, [&](const Object& object) {
        for (const auto& component : object.Components()) {
            ParticleSystem* system = component->As<ParticleSystem>();
            if (system && system != this && visitor(*system)) return true;
        }
        return false;
    });
}

void ParticleSystem::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    // The settings go in flat, beside the system's own fields and not under a name of their own.
    settings.Fields(fields);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("destroyWhenDone", destroyWhenDone);
    fields.Add("useUnscaledTime", useUnscaledTime);
}

void ParticleSystem::Actions(ActionList& actions) {
    actions.Add("Play", [this] { Play(); });
    actions.Add("Stop", [this] { Stop(); });
}

Rect ParticleSystem::Bounds() const {
    const Matrix toWorld = ParticlesToWorld();
    // Begins as an empty rectangle at the object, so a system without particles still has a place.
    Rect bounds = Rect::Around(GetObject().Position().XY(), {});
    for (const Particle& particle : simulation.Particles()) {
        bounds = bounds.Union(toWorld.ApplyToRect(Rect::Around(particle.position, {particle.size, particle.size})));
    }
    return bounds;
}

void ParticleSystem::Play(bool withChildren) {
    Visit(withChildren, [](ParticleSystem& system) {
        system.Start();
        return false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    Visit(withChildren, [](ParticleSystem& system) {
        system.simulation.StopEmitting();
        return false;
    });
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
    Visit(withChildren, [](ParticleSystem& system) {
        system.simulation.Clear();
        return false;
    });
}

void ParticleSystem::Emit(int count) {
    while (count > 0 && EmitOne()) --count;
}

Particle* ParticleSystem::EmitOne() {
    // Particles added by hand count as having played, so `destroyWhenDone` works without a call to
    // Play.
    hasPlayed = true;
    return simulation.Emit(GetObject().LocalToWorld());
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return Visit(withChildren, [](const ParticleSystem& system) { return system.simulation.IsAlive(); });
}

Matrix ParticleSystem::ParticlesToWorld() const {
    // World particles were already transformed when they were emitted, so they need the identity
    // here.
    return settings.space == ParticleSpace::Local ? GetObject().LocalToWorld() : Matrix{};
}

void ParticleSystem::DrawParticles(DrawList& list, Color tint) const {
    Paint paint = OwnPaint();
    paint.color = paint.color * tint;
    simulation.Draw(list, ParticlesToWorld(), paint);
}

void ParticleSystem::OnCreate() {
    Renderer::OnCreate();
    simulation.Seed(Shared<EffectSeeds>().random.NextBits());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Start();
}

void ParticleSystem::OnFrameEnd() {
    if (simulation.IsAlive())
        simulation.Step(useUnscaledTime ? Time::RealDelta() : Time::Delta(), GetObject().LocalToWorld());
    // `hasPlayed` keeps an effect that has yet to start from being destroyed on its first frame.
    // IsAlive takes in the children, so a child's last particles delay the end.
    if (destroyWhenDone && hasPlayed && !IsAlive()) GetObject().Destroy();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    // Otherwise an object enabled again without `playOnEnable` would count as done and be
    // destroyed.
    hasPlayed = false;
}

void ParticleSystem::Draw(DrawList& list, const Camera&) {
    if (isDrawnByCameras) DrawParticles(list);
}

void ParticleSystem::Start() {
    // A system that does not loop starts its cycle over even while it is emitting.
    if (!GetObject().IsActive() || (settings.looping && IsEmitting())) return;
    hasPlayed = true;
    simulation.Start();
}

}  // namespace pellowin
