/*
 * Binds the economy to the stored profiles and maps each currency to the field that holds it.
 * BalanceOf, AddToBalance and HolderOf each spell out that mapping, so a new currency has to be
 * entered consistently in all three.
 */
#include "game/economy/player_profiles.h"

namespace pellowin {
namespace {

template <class T>
T& Require(const IPlayerProfileManager& store) {
    // With no stored profile to ask, the key for the error text comes from a default-constructed
    // one.
    if (T* profile = store.Get<T>()) return *profile;
    throw std::logic_error(std::string(T().Key()) + " Not Found");
}

}  // namespace

PlayerProfiles::PlayerProfiles(IPlayerProfileManager& store)
    : store(store),
      hero(Require<HeroProfile>(store)),
      level(Require<LevelProfile>(store)),
      record(Require<RecordProfile>(store)),
      tower(Require<TowerProfile>(store)),
      structure(Require<TowerStructureProfile>(store)),
      weapons(Require<WeaponProfile>(store)) {}

int PlayerProfiles::BalanceOf(CurrencyType currency) const {
    switch (currency) {
        case CurrencyType::Gold: return structure.Gold();
        case CurrencyType::Dust: return hero.Dust();
        case CurrencyType::Design: return hero.Design();
        case CurrencyType::Gems: return hero.Gems();
        case CurrencyType::Gear: return weapons.Gears();
    }
    // A value outside the listed currencies reads as an empty balance, and AddToBalance leaves
    // every profile alone for it.
    return 0;
}

void PlayerProfiles::AddToBalance(CurrencyType currency, int amount) const {
    const int balance = SaturatingAdd(BalanceOf(currency), amount);
    switch (currency) {
        case CurrencyType::Gold: return structure.SetGold(balance);
        case CurrencyType::Dust: return hero.SetDust(balance);
        case CurrencyType::Design: return hero.SetDesign(balance);
        case CurrencyType::Gems: return hero.SetGems(balance);
        case CurrencyType::Gear: return weapons.SetGears(balance);
    }
}

// Whatever is neither Gold nor Gear falls to the hero, which holds Dust, Design and Gems.
UserProfile& PlayerProfiles::HolderOf(CurrencyType currency) const {
    if (currency == CurrencyType::Gold) return structure;
    if (currency == CurrencyType::Gear) return weapons;
    return hero;
}

}  // namespace pellowin
