#pragma once

#include "engine/particles/particle_simulation.h"
#include "engine/render/renderer.h"

namespace pellowin {

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

/// An effect on an object. Switching it off clears it. "With children" takes in every active system below its object.
///
/// Fields: those of `Renderer` (`material: {blend: Additive}` makes it glow) and of `ParticleSettings`, and
/// - `playOnEnable`: true by default.
/// - `destroyWhenDone`: destroys the object once this system and its children have played and every particle is gone.
/// - `useUnscaledTime`: keeps moving while the game is paused.
///
/// Actions: `Play`, `Stop`.
class ParticleSystem final : public Renderer {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;
    Rect Bounds() const override;

    /// Starts a new cycle, and keeps the particles there are. A looping system that is emitting just goes on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    /// Adds particles at once, playing or not.
    void Emit(int count);
    /// One particle to adjust, or null when the system is full. The pointer lasts until the next change.
    Particle* EmitOne();

    bool IsEmitting() const { return simulation.IsEmitting(); }
    /// It is emitting or still has particles.
    bool IsAlive(bool withChildren = true) const;

    std::span<Particle> Particles() { return simulation.Particles(); }
    /// Takes the particles' positions into the world: the object's matrix for local particles.
    Matrix ParticlesToWorld() const;

    /// For the interface, which switches the cameras off for its effects and draws them in its own order.
    void SetDrawnByCameras(bool drawn) { isDrawnByCameras = drawn; }
    /// `tint` multiplies the system's colour.
    void DrawParticles(DrawList& list, Color tint = kWhite) const;

    ParticleSettings settings;
    bool playOnEnable = true;
    bool destroyWhenDone = false;
    bool useUnscaledTime = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrameEnd() override;
    void OnDisable() override;
    void Draw(DrawList& list, const Camera& camera) override;

    /// Shows `visitor` this system and maybe its children, until it answers true.
    template <class Visitor>
    bool Visit(bool withChildren, Visitor visitor) const;
    void Start();

    ParticleSimulation simulation{settings};
    bool hasPlayed = false;
    bool isDrawnByCameras = true;
};

}  // namespace pellowin
