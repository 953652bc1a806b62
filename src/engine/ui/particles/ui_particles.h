#pragma once

#include "engine/particles/particle_simulation.h"
#include "engine/ui/widget.h"

namespace pellowin {

/// A particle effect that is drawn in its place among the interface objects. It has the fields of `ParticleSettings`,
/// in canvas units, and `playOnEnable`, `ignoreTimeScale` and `additive`.
class UiParticles final : public Widget {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    void Play() { simulation.Start(); }
    /// The living particles fly on.
    void Stop() { simulation.StopEmitting(); }
    void Clear() { simulation.Clear(); }
    bool IsAlive() const { return simulation.IsAlive(); }
    Seconds Duration() const { return settings.duration; }

    std::span<Particle> Particles() { return simulation.Particles(); }
    /// A screen point in the space of its particles.
    Vec2 ScreenToParticle(Vec2 screenPoint) const;
    Seconds Step() const;

    void Draw(DrawList& list, const Matrix& transform, const Look& look) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrameEnd() override;
    void OnDisable() override;

    Matrix ParticleToScreen() const;

    ParticleSettings settings;
    bool playOnEnable = true;
    bool ignoreTimeScale = false;
    bool additive = false;
    ParticleSimulation simulation{settings};
};

}  // namespace pellowin
