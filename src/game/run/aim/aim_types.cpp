/*
 * Registers the five aiming components with the type registry, each under a string equal to its
 * class name, so that the registry can tell them apart by name.
 */
#include "game/run/aim/aim_types.h"

#include "game/run/aim/hero_aim_andicator_controller.h"
#include "game/run/aim/hero_aim_controller.h"
#include "game/run/aim/hero_aim_target.h"
#include "game/run/aim/weapon_aim_controller.h"
#include "game/run/aim/weapon_aim_touchpad.h"

namespace pellowin {

void AddAimTypes(TypeRegistry& types) {
    types.Add<HeroAimAndicatorController>("HeroAimAndicatorController");
    types.Add<HeroAimController>("HeroAimController");
    types.Add<HeroAimTarget>("HeroAimTarget");
    types.Add<WeaponAimController>("WeaponAimController");
    types.Add<WeaponAimTouchpad>("WeaponAimTouchpad");
}

}  // namespace pellowin
