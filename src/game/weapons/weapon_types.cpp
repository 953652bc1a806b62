/*
 * Fills a type registry with the concrete classes of the tower weapons and of the pieces they use,
 * such as the rocket's projectile and the saw's danger area. It is the one place here that
 * includes all their headers, so the caller needs just the function's declaration.
 */
#include "game/weapons/weapon_types.h"

#include "game/weapons/flame/flame_frame_controller.h"
#include "game/weapons/flame/flame_tail_bend_driver.h"
#include "game/weapons/flamethrower/flame_thrower_weapon.h"
#include "game/weapons/laser/laser_gun_weapon.h"
#include "game/weapons/machinegun/machine_gun_weapon.h"
#include "game/weapons/rocket/rocket_projectile.h"
#include "game/weapons/rocket/rocket_weapon.h"
#include "game/weapons/saw/danger_area.h"
#include "game/weapons/saw/saw_weapon.h"
#include "game/weapons/shocker/electric_wave.h"
#include "game/weapons/shocker/shocker_weapon.h"

namespace pellowin {

void AddWeaponTypes(TypeRegistry& types) {
    // The text is separate from the class name: renaming the class leaves this key as it was.
    types.Add<MachineGunWeapon>("MachineGunWeapon");
    types.Add<FlameFrameController>("FlameFrameController");
    types.Add<FlameTailBendDriver>("FlameTailBendDriver");
    types.Add<FlameThrowerWeapon>("FlameThrowerWeapon");
    types.Add<LaserGunWeapon>("LaserGunWeapon");
    types.Add<RocketProjectile>("RocketProjectile");
    types.Add<RocketWeapon>("RocketWeapon");
    types.Add<DangerArea>("DangerArea");
    types.Add<SawWeapon>("SawWeapon");
    types.Add<ElectricWave>("ElectricWave");
    types.Add<ShockerWeapon>("ShockerWeapon");
}

}  // namespace pellowin
