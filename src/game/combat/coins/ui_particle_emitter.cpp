/*
 * Attaches a particle effect to the attractor of its type, plays it and detaches it when the
 * object goes. The attractor is looked up at sending time, not at creation.
 */
#include "game/combat/coins/ui_particle_emitter.h"

#include "engine/scene/object.h"
#include "engine/ui/particles/particle_attractor.h"

namespace pellowin {

void UIParticleEmitter::Fields(FieldList& fields) {
    fields.Add("type", type);
    fields.Add("particleEffect", particleEffect).Required();
}

void UIParticleEmitter::SendParticlesToAttractor() {
    attractor = UIParticleRegister::TryGetAttractor(type);
    // A disabled counter stays registered, so finding one does not mean that it is in view.
    if (!attractor || !attractor->GetObject().IsActive()) return GetObject().Destroy();
    attractor->AddParticleSystem(*particleEffect);
    particleEffect->Play();
    DestroyAfter(particleEffect->Duration());
}

void UIParticleEmitter::OnDestroy() {
    // Either of the two may have gone first.
    if (attractor && particleEffect) attractor->RemoveParticleSystem(*particleEffect);
}

}  // namespace pellowin
