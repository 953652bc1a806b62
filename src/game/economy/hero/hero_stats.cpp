/*
 * Works out the hero's damage, defence and health, and the price of the next slot level, from the
 * profile and the balance data. For what is worn, kind and level come from the slot and the grade
 * from the catalogue. For an item that may not be worn, the grade comes from the item and the
 * level from the slot it would go into. No result is kept, so each call reflects the profile as it
 * stands.
 */
#include "game/economy/hero/hero_stats.h"

#include <fmt/format.h>

#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/tower_field_collection.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {
namespace {

/// What the hero has without armour.
constexpr float kBaseHP = 1000;

// The enum's type picks the lookup at compile time. The untaken branches are discarded, which lets
// the lambda return a different row type for each kind; a plain if would not compile.
template <class Kind>
const auto& RowOf(const ITowerUpgradeData& balance, Kind kind) {
    const auto* row = [&] {
        if constexpr (std::is_same_v<Kind, HeroWeaponName>) return balance.GetHeroWeaponUpgradeData(kind);
        if constexpr (std::is_same_v<Kind, HeroGrenadeName>) return balance.GetHeroGrenadeUpgradeData(kind);
        if constexpr (std::is_same_v<Kind, HeroHeadName>) return balance.GetHeroHeadUpgradeData(kind);
        if constexpr (std::is_same_v<Kind, HeroArmorName>) return balance.GetHeroArmorUpgradeData(kind);
    }();
    if (!row) throw DataError(fmt::format("The balance has no row for the hero's {}", NameOf(kind)));
    return *row;
}

}  // namespace

float HeroStats::GunDamage() const {
    const HeroWeaponSlot& slot = hero.WeaponSlot();
    return RowOf(balance, slot.WeaponName).GetDamage(slot.Level, GradeIn(slot));
}

float HeroStats::GrenadeDamage() const {
    const HeroGrenadeSlot& slot = hero.GrenadeSlot();
    return RowOf(balance, slot.GrenadeName).GetDamage(slot.Level, GradeIn(slot));
}

float HeroStats::Defence() const {
    const HeroHeadSlot& slot = hero.HeadSlot();
    return RowOf(balance, slot.HeadName).GetDefence(slot.Level, GradeIn(slot));
}

float HeroStats::HP() const {
    const HeroArmorSlot& slot = hero.ArmorSlot();
    // The base is added on top of the row: armour worth 250 gives 1250. StrengthAt leaves it out,
    // which cannot change how two armours compare.
    return RowOf(balance, slot.ArmorName).GetHP(slot.Level, GradeIn(slot)) + kBaseHP;
}

void HeroStats::WriteTo(TowerFieldCollection& stats) const {
    // Taking the row by its base type lets one lambda serve all four kinds.
    const auto write = [&](std::string_view name, float value, const HeroUpgradeData& row) {
        stats.SetValue(name, value, 0);
        for (const HeroField& parameter : row.GetParameters()) stats.SetValue(parameter.Name, parameter.Value, 0);
    };
    write("Damage", GunDamage(), RowOf(balance, hero.WeaponSlot().WeaponName));
    write("GrenadeDamage", GrenadeDamage(), RowOf(balance, hero.GrenadeSlot().GrenadeName));
    write("Defence", Defence(), RowOf(balance, hero.HeadSlot().HeadName));
    write("HP", HP(), RowOf(balance, hero.ArmorSlot().ArmorName));
}

float HeroStats::Strength(const HeroItemSO& item) const {
    return StrengthAt(item, hero.GetSlotEquipmentLevel(item.DesiredSlotName));
}

float HeroStats::StrengthAt(const HeroItemSO& item, int level) const {
    if (const auto* gun = dynamic_cast<const HeroWeaponItemSO*>(&item)) {
        return RowOf(balance, gun->WeaponName).GetDamage(level, item.Grade);
    }
    if (const auto* grenade = dynamic_cast<const HeroGrenadeItemSO*>(&item)) {
        return RowOf(balance, grenade->GrenadeName).GetDamage(level, item.Grade);
    }
    if (const auto* head = dynamic_cast<const HeroHeadItemSO*>(&item)) {
        return RowOf(balance, head->HeadName).GetDefence(level, item.Grade);
    }
    if (const auto* armor = dynamic_cast<const HeroArmorItemSO*>(&item)) {
        return RowOf(balance, armor->ArmorName).GetHP(level, item.Grade);
    }
    // An item of none of these four types rates 0.
    return 0;
}

CostValue HeroStats::NextLevelPrice(HeroSlotNames slotName) const {
    // The backpack has a price table of its own; the other slots share one.
    const UpgradeCost& cost = slotName == HeroSlotNames::HeroBackpack ? balance.GetHeroBackPackUpgradeData().upgradeCost
                                                                      : balance.GetHeroSlotUpgradeData().upgradeCost;
    // The price is looked up under the level to be reached: a stored level of 4 asks for 5.
    return cost.GetPrice(SaturatingAdd(hero.GetSlotEquipmentLevel(slotName), 1));
}

int HeroStats::GradeIn(const HeroSlot& slot) const {
    const ResourcesAddress* entry = resources.HeroItems().FirstOrDefault(EntryWithId(slot.itemID));
    // Falls back to grade 1 when the catalogue does not list the item or its entry has no grade.
    return entry ? entry->TryGetInt("Grade").value_or(1) : 1;
}

}  // namespace pellowin
