#pragma once

#include "game/data/balance/hero_rows.h"
#include "game/economy/collaborators.h"

namespace pellowin {

class HeroItemSO;
class HeroProfile;
class TowerFieldCollection;
struct HeroSlot;

/// The numbers that the hero's equipment gives and costs. A kind of item without a balance row throws.
class HeroStats {
public:
    HeroStats(HeroProfile& hero, const IResourceManager& resources, const ITowerUpgradeData& balance)
        : hero(hero), resources(resources), balance(balance) {}

    float GunDamage() const;
    float GrenadeDamage() const;
    float Defence() const;
    float HP() const;
    /// Sets those four and every further stat of the equipped kinds.
    void WriteTo(TowerFieldCollection& stats) const;

    /// The one number that `item` would give in its slot, by which the items of a slot are ranked.
    float Strength(const HeroItemSO& item) const;
    /// The same, if its slot had that level.
    float StrengthAt(const HeroItemSO& item, int level) const;

    CostValue NextLevelPrice(HeroSlotNames slotName) const;

private:
    int GradeIn(const HeroSlot& slot) const;

    HeroProfile& hero;
    const IResourceManager& resources;
    const ITowerUpgradeData& balance;
};

}  // namespace pellowin
