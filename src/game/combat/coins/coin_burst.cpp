/*
 * Places a copy of the burst on the gold counter's canvas and starts it. The counter found here
 * only picks the canvas; the emitter looks up its target by its own type field.
 */
#include "game/combat/coins/coin_burst.h"

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particles/particle_attractor.h"
#include "game/combat/coins/ui_particle_emitter.h"

namespace pellowin {

void SendCoinBurst(const Template* burst, Vec3 worldPosition) {
    const ParticleAttractor* counter = UIParticleRegister::TryGetAttractor(AttractorType::GoldDeposite);
    const Canvas* canvas = counter ? counter->GetObject().GetInParents<Canvas>() : nullptr;
    const Camera* camera = Camera::Main();
    if (!burst || !canvas || !camera) return;

    Object& coins = Instantiate(*burst, &canvas->GetObject());
    auto* emitter = coins.Get<UIParticleEmitter>();
    auto* rect = coins.Get<RectTransform>();
    // A template that lacks either component leaves no stray copy behind.
    if (!emitter || !rect) return coins.Destroy();
    // The position must be set before the start, as the particles play at once.
    coins.SetPosition(camera->WorldToScreenPoint(worldPosition).XY());
    emitter->SendParticlesToAttractor();
}

}  // namespace pellowin
