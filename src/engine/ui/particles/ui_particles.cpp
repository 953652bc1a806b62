/*
 * Draws the object's particle system, if it has one, into the interface's draw list, white at the
 * inherited alpha.
 */
#include "engine/ui/particles/ui_particles.h"

namespace pellowin {

void UiParticles::Draw(DrawList& list, const Matrix&, const Look& look) {
    if (const auto* system = GetObject().Get<ParticleSystem>())
        system->DrawParticles(list, kWhite.WithAlpha(look.alpha));
}

void UiParticles::OnCreate() {
    System().SetDrawnByCameras(false);
    System().settings.space = ParticleSpace::Local;
}

}  // namespace pellowin
