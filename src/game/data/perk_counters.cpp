/*
 * Keeps the totals of gold and discount perks: gold as one entry per perk, summed on demand, and
 * discounts as one running sum per weapon.
 */
#include "game/data/perk_counters.h"

namespace pellowin {

float PerkCounters::AddGoldMultiplier() const {
    float sum = 0;
    for (const GoldPerk& gold : goldModifiers) {
        // A perk may die without being removed; its entry then stays until the next set or
        // removal, so it is skipped here.
        if (gold.perk.IsAlive()) sum += gold.value;
    }
    return sum;
}

void PerkCounters::SetGoldPerk(Owner perk, float value) {
    // Setting 0.5 and then 0.2 for one perk leaves 0.2, not 0.7.
    RemoveGoldPerk(perk);
    goldModifiers.push_back({perk, value});
}

void PerkCounters::RemoveGoldPerk(Owner perk) {
    std::erase_if(goldModifiers, [perk](const GoldPerk& gold) { return gold.perk == perk || !gold.perk.IsAlive(); });
}

int PerkCounters::Discount(WeaponName weapon) const {
    const auto found = sumOfDiscounts.find(weapon);
    return found == sumOfDiscounts.end() ? 0 : found->second;
}

void PerkCounters::AddDiscount(WeaponName weapon, int discount) {
    if (weapon != WeaponName::Empty) sumOfDiscounts[weapon] += discount;
}

void PerkCounters::SubtractDiscount(WeaponName weapon, int discount) {
    // The check keeps operator[] from adding a row for a weapon that had none.
    if (sumOfDiscounts.contains(weapon)) sumOfDiscounts[weapon] -= discount;
}

}  // namespace pellowin
