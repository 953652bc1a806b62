/*
 * Works out what an upgrade costs at a level and words it for the screen. GetPrice picks a
 * currency by the level's place in the cycle and reads that currency's curve. The CostValue it
 * returns can then show itself beside what the player owns.
 */
#include "game/data/balance/upgrade_cost.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/weapon_profile.h"

namespace pellowin {

std::string CostValue::ToStringWithCurrencyIcon(const IPlayerProfileManager& profiles) const {
    const auto text = [this](int sprite, int owned) { return fmt::format("<sprite={}> {}/{}", sprite, owned, value); };
    switch (currency) {
        case CurrencyType::Dust: return text(6, profiles.Get<HeroProfile>()->Dust());
        case CurrencyType::Design: return text(5, profiles.Get<HeroProfile>()->Design());
        case CurrencyType::Gems: return text(1, profiles.Get<HeroProfile>()->Gems());
        case CurrencyType::Gear: return text(8, profiles.Get<WeaponProfile>()->Gears());
        default: return "";
    }
}

void CostField::Fields(FieldList& fields) {
    fields.Add("currency", currency).Required();
    fields.Add("Value", Value).Required();
    fields.Add("levels", levels);
}

CostValue UpgradeCost::GetPrice(int level) const {
    // With cycleCount 5, level 7 has place 2 and level 10 place 0, so levels names the end of a
    // cycle as 0, not 5.
    const int looped = LoopLevel(level, cycleCount);
    const auto listed =
        std::ranges::find_if(costFields, [&](const CostField& field) { return Contains(field.levels, looped); });
    const CostField& field = listed == costFields.end() ? costFields.at(0) : *listed;
    // The full level goes in, not the looped one, so the curve does not start over with each
    // cycle.
    return {field.currency, WholeAt(field.Value, level)};
}

void UpgradeCost::Fields(FieldList& fields) {
    fields.Add("cycleCount", cycleCount);
    fields.Add("costFields", costFields);
}

void UpgradeCost::Validate() const {
    // GetPrice falls back on the first entry, so with none its at(0) would throw.
    if (costFields.empty()) throw std::invalid_argument("a cost needs at least one of costFields");
}

}  // namespace pellowin
