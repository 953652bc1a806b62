/*
 * Credits one reward row to the player's profiles and records a cell for it. Grant runs TryAdd
 * inside the logger's Try and appends the cell only when TryAdd answers true, so a type that is
 * not handled here leaves the cell list as it was.
 */
#include "game/economy/rewards/reward_granter.h"

#include "game/frame/events/i_event_bus.h"
#include "game/frame/i_logger.h"

namespace pellowin {

void RewardGranter::Grant(const RewardData& reward, RewardCells& cells) const {
    logger.Try([&] {
        if (TryAdd(reward.Type, reward.Amount))
            cells.push_back(repository.GetRewardItemData(reward.Type, reward.Amount));
    });
}

bool RewardGranter::TryAdd(RewardType type, int amount) const {
    // Serves the balances that are read and written back here. The sum stops at the limit of int
    // and does not wrap: 2147483640 plus 100 gives 2147483647.
    const auto raised = [amount](int balance) { return SaturatingAdd(balance, amount); };
    HeroProfile& hero = profiles.hero;
    using enum RewardType;
    switch (type) {
        case Energy: profiles.structure.Energy = raised(profiles.structure.Energy); break;
        case Gold: profiles.AddToBalance(CurrencyType::Gold, amount); break;
        case Gems: profiles.AddToBalance(CurrencyType::Gems, amount); break;
        case Designs: profiles.AddToBalance(CurrencyType::Design, amount); break;
        case Dust: profiles.AddToBalance(CurrencyType::Dust, amount); break;
        case Gears: profiles.AddToBalance(CurrencyType::Gear, amount); break;
        case XP: profiles.level.SetXp(raised(profiles.level.Xp())); break;
        case Keys_Silver: hero.SetSilverKey(raised(hero.SilverKey())); break;
        case Keys_Gold: hero.SetGoldKey(raised(hero.GoldKey())); break;
        case Keys_Legendry: hero.SetLegendaryKey(raised(hero.LegendaryKey())); break;
        case Runes: profiles.tower.SetRunes(raised(profiles.tower.Runes())); break;
        case Chips_Saw: profiles.weapons.AddChips(ChipType::SawChips, amount); break;
        case Chips_Flame: profiles.weapons.AddChips(ChipType::FlameChips, amount); break;
        case Chips_Machine: profiles.weapons.AddChips(ChipType::BulletChips, amount); break;
        case Chips_Shocker: profiles.weapons.AddChips(ChipType::ShockChips, amount); break;
        case Chips_Laser: profiles.weapons.AddChips(ChipType::LaserChips, amount); break;
        case Chips_Rocket: profiles.weapons.AddChips(ChipType::RocketChips, amount); break;
        // This amount goes out on the event bus and touches no profile. It still counts as
        // handled, so Grant appends a cell for it.
        case InGameGold: eventBus.Publish(BusKeys::AddInGameCoin, amount); break;
        case AdSkippingTickets: throw std::logic_error("XP Not Implemented! (AdSkippingTickets)");
        // Hero item types end here, as does any type without a case. RewardSystem picks the item
        // and adds its cell itself, so answering true would show it twice.
        default: return false;
    }
    return true;
}

}  // namespace pellowin
