/*
 * Puts an item into the hero slot it asks for, as an id plus the name that its type carries.
 */
#include "game/economy/hero/wear.h"

#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/hero_profile.h"

namespace pellowin {

void Wear(HeroProfile& hero, const HeroItemSO& item) {
    hero.SetHeroSlotEquipmentID(item.DesiredSlotName, item.Id);
    // Each item type keeps its name in a field of its own, so the cast finds which to copy.
    // Another type changes only the slot's id.
    if (const auto* gun = dynamic_cast<const HeroWeaponItemSO*>(&item)) {
        hero.WeaponSlot().WeaponName = gun->WeaponName;
    } else if (const auto* grenade = dynamic_cast<const HeroGrenadeItemSO*>(&item)) {
        hero.GrenadeSlot().GrenadeName = grenade->GrenadeName;
    } else if (const auto* head = dynamic_cast<const HeroHeadItemSO*>(&item)) {
        hero.HeadSlot().HeadName = head->HeadName;
    } else if (const auto* armor = dynamic_cast<const HeroArmorItemSO*>(&item)) {
        hero.ArmorSlot().ArmorName = armor->ArmorName;
    }
}

}  // namespace pellowin
