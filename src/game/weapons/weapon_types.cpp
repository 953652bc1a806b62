#include "game/weapons/weapon_types.h"

#include "game/weapons/machinegun/machine_gun_weapon.h"

namespace pellowin {

void AddWeaponTypes(TypeRegistry& types) {
    types.Add<MachineGunWeapon>("MachineGunWeapon");
}

}  // namespace pellowin
