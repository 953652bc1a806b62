#pragma once

#include <vector>

#include "engine/scene/designer_event.h"
#include "engine/ui/particles/ui_particles.h"

namespace pellowin {

/// Draws the particles of the effects it is given to its own position. Each flies freely for the share `delay` of its
/// life, then homes in ever faster, and ends on arriving with `onAttracted`.
class ParticleAttractor final : public Component {
public:
    void Fields(FieldList& fields) override;

    void AddParticleSystem(UiParticles& effect);
    void RemoveParticleSystem(UiParticles& effect);

    DesignerEvent onAttracted;

private:
    void OnUpdate() override;

    /// Answers how many arrived.
    int Attract(ParticleSystem& effect) const;

    float delay = 0.3f;
    std::vector<Ref<UiParticles>> effects;
};

}  // namespace pellowin
