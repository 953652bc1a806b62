/*
 * Registers the hero's controller, her guns and their helpers, each under a string that equals its
 * class name. SingleShotGun is left out because it is abstract: the pistol and the sniper supply
 * its sound and direction and are registered in its place.
 */
#include "game/run/hero/hero_types.h"

#include "game/run/hero/flutter.h"
#include "game/run/hero/grenade_projectile.h"
#include "game/run/hero/guns/hero_weapon_ar.h"
#include "game/run/hero/guns/hero_weapon_shotgun.h"
#include "game/run/hero/guns/player_animation_event_listener.h"
#include "game/run/hero/guns/single_shot_guns.h"
#include "game/run/hero/hero_controller.h"

namespace pellowin {

void AddHeroTypes(TypeRegistry& types) {
    types.Add<Flutter>("Flutter");
    types.Add<GrenadeProjectile>("GrenadeProjectile");
    types.Add<HeroController>("HeroController");
    types.Add<HeroWeaponAR>("HeroWeaponAR");
    types.Add<HeroWeaponPistol>("HeroWeaponPistol");
    types.Add<HeroWeaponShotgun>("HeroWeaponShotgun");
    types.Add<HeroWeaponSniper>("HeroWeaponSniper");
    types.Add<PlayerAnimationEventListener>("PlayerAnimationEventListener");
}

}  // namespace pellowin
