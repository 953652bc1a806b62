#pragma once

#include "game/combat/coins/ui_particle_register.h"

namespace pellowin {

class UiParticles;

/// A burst of interface particles that flies to the counter of its `type` and then destroys its object.
class UIParticleEmitter final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// With no counter in view the burst goes at once.
    void SendParticlesToAttractor();

private:
    void OnDestroy() override;

    AttractorType type = AttractorType::CashDeposite;
    Ref<UiParticles> particleEffect;
    Ref<ParticleAttractor> attractor;
};

}  // namespace pellowin
