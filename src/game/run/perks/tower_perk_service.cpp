/*
 * Turns the stats of one tower block into perk components. The setup walks the block's fields,
 * compares each name with a fixed table, and on a match adds that component to the block's object
 * and passes it the stat's final value.
 */
#include "game/run/perks/tower_perk_service.h"

#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/run/perks/acting_perks.h"
#include "game/run/perks/gauge_perks.h"

namespace pellowin {
namespace {

template <class Perk>
IModifier& AddPerk(Object& block) {
    return block.Add<Perk>();
}

// Names must equal `stat.Name` exactly. A stat without a row here gets no component.
constexpr std::pair<std::string_view, IModifier& (*)(Object&)> kBlockPerks[] = {
    {"Power", AddPerk<PowerModifier>},         {"Explode", AddPerk<ExplodeModifier>},
    {"Gold", AddPerk<GoldModifier>},           {"Heal", AddPerk<HealModifier>},
    {"Respawner", AddPerk<RespawnerModifier>}, {"Discount", AddPerk<DiscountModifier>},
    {"Defence", AddPerk<DefenceModifier>},     {"Throne", AddPerk<ThroneModifier>},
    {"Arsenal", AddPerk<ArsenalModifier>},     {"Friend", AddPerk<FriendModifier>},
};

}  // namespace

void TowerPerkService::SetupBlockPerks(TowerBlockController& towerBlockController, int blockIndex) {
    TowerStructureProfile& structure = *profiles.Get<TowerStructureProfile>();
    for (const TowerField& stat : structure.Blocks.at(blockIndex)->Fields()) {
        for (const auto& [name, add] : kBlockPerks) {
            if (name != stat.Name) continue;
            // `SetValue` gives the new component its block. Until then its fixed steps do nothing.
            add(towerBlockController.GetObject()).SetValue(stat.FinalValue(), towerBlockController, structure);
        }
    }
}

}  // namespace pellowin
