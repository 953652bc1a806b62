#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/widget.h"

namespace pellowin {

/// Shows the `ParticleSystem` of its object among the interface objects, in place of the cameras. The system's lengths
/// are then canvas units, and its particles move with it.
class UiParticles final : public Widget {
public:
    ParticleSystem& System() const { return GetObject().Require<ParticleSystem>(); }
    void Play() { System().Play(); }
    Seconds Duration() const { return System().settings.duration; }

    void Draw(DrawList& list, const Matrix& transform, const Look& look) override;

private:
    void OnCreate() override;
};

}  // namespace pellowin
