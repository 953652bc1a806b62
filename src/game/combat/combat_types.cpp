/*
 * Registers the combat components with the type registry, each under a string name. The headers of
 * all these types are included here, so a caller needs only the function's declaration.
 */
#include "game/combat/combat_types.h"

#include "game/combat/bullet_projectile.h"
#include "game/combat/coins/ui_particle_emitter.h"
#include "game/combat/coins/ui_particle_register.h"
#include "game/combat/damage_area.h"
#include "game/combat/effects/fire_trail.h"
#include "game/combat/effects/floating_dmg_view.h"
#include "game/combat/effects/particle_sequence_controller.h"
#include "game/combat/effects/particle_size_controller.h"
#include "game/combat/effects/starburst_flare_controller.h"
#include "game/combat/effects/sweep.h"
#include "game/combat/flashes/damage_flash.h"
#include "game/combat/flashes/sprite_damage_flash.h"
#include "game/combat/popnumbers/gpu_pop_number_renderer.h"
#include "game/combat/projectile_base.h"

namespace pellowin {

// The names are plain strings, so renaming a class does not rename its entry; change one only
// together with whatever looks it up. A new component of this folder needs its include above and a
// line here. The lines are in alphabetical order.
void AddCombatTypes(TypeRegistry& types) {
    types.Add<BulletProjectile>("BulletProjectile");
    types.Add<DamageArea>("DamageArea");
    types.Add<DamageFlash>("DamageFlash");
    types.Add<FireTrail>("FireTrail");
    types.Add<FloatingDmgView>("FloatingDmgView");
    types.Add<GpuPopNumberRenderer>("GpuPopNumberRenderer");
    types.Add<ParticleSequenceController>("ParticleSequenceController");
    types.Add<ParticleSizeController>("ParticleSizeController");
    types.Add<ProjectileBase>("ProjectileBase");
    types.Add<SpriteDamageFlash>("SpriteDamageFlash");
    types.Add<StarburstFlareController>("StarburstFlareController");
    types.Add<Sweep>("Sweep");
    types.Add<UIParticleEmitter>("UIParticleEmitter");
    types.Add<UIParticleRegister>("UIParticleRegister");
}

}  // namespace pellowin
