/*
 * Turns the saved profiles into text, and compares two such texts to find money that went without
 * a gain. StoredProfiles writes one profile's text per line in the order of SavedGame::All, and
 * Read hands the lines back in that same order, so the list must stay the same for both.
 * FindPaymentWithoutGoods parses the two texts into accounts and compares them index by index.
 */
#include "campaigns/ledger.h"

#include <array>

#include "core/json.h"
#include "core/strings.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "platform/preferences.h"

namespace pellowin {
namespace {

/// A currency's balance, beside a measure that rises with everything it can buy.
struct Account {
    std::string_view currency;
    std::int64_t balance;
    std::int64_t goods;
};

struct SavedGame {
    std::array<UserProfile*, 6> All() { return {&hero, &level, &record, &tower, &structure, &weapons}; }

    void Read(const std::string& storedProfiles) {
        std::size_t line = 0;
        const std::vector<std::string_view> texts = Split(storedProfiles, '\n');
        for (UserProfile* profile : All()) {
            // A profile with nothing stored was written as "{}" and keeps its defaults. With fewer
            // lines than profiles, at() throws.
            if (const std::string_view text = texts.at(line++); text != "{}") OverwriteFromJson(*profile, text);
        }
    }

    std::int64_t Building() const {
        // A new level takes the gold and the tower away.
        constexpr std::int64_t kMoreThanAnyTower = 1'000'000;
        // On level 2 with power level 3 and a single block of level 1 that holds a weapon of level
        // 2, the sum is 2,000,003 + 5 = 2,000,008.
        std::int64_t steps = level.CurrentLevel() * kMoreThanAnyTower + structure.PowerData.Level;
        for (const auto& block : structure.Blocks) {
            // The 1 for the block itself makes a new block of level 0 count as a gain, and the
            // comparison does the same for a first weapon of level 0.
            steps += 1 + block->Level + (block->WeaponData.WeaponName != WeaponName::Empty) + block->WeaponData.Level;
        }
        return steps;
    }

    std::vector<Account> Accounts() {
        const int backpack = hero.BackPackSlot().Level;
        const int slots =
            hero.WeaponSlot().Level + hero.GrenadeSlot().Level + hero.HeadSlot().Level + hero.ArmorSlot().Level;
        const std::int64_t loot = std::ssize(hero.inventoryItemIDs) + hero.Dust() + hero.Design();
        int weaponLevels = 0;
        int chips = 0;
        for (const WeaponChipCounter& counter : weapons.Chips) {
            chips += counter.Count;
            weaponLevels += weapons.GetWeapon(static_cast<WeaponName>(counter.ChipType))->Level;
        }
        // The fixed order lets two snapshots be compared by index. Where a currency buys several
        // kinds of goods, their measures are added, so a rise in one is enough if the others hold
        // still.
        return {{"gold", structure.Gold(), Building()},
                {"runes", tower.Runes(), tower.Level()},
                {"gears", weapons.Gears(), weaponLevels + backpack},
                {"chips", chips, weaponLevels},
                {"dust", hero.Dust(), slots},
                {"designs", hero.Design(), slots},
                {"gems", hero.Gems(), loot + backpack},
                {"keys", hero.SilverKey() + hero.GoldKey() + hero.LegendaryKey(), loot}};
    }

    HeroProfile hero;
    LevelProfile level;
    RecordProfile record;
    TowerProfile tower;
    TowerStructureProfile structure;
    WeaponProfile weapons;
};

std::vector<Account> AccountsOf(const std::string& storedProfiles) {
    SavedGame game;
    game.Read(storedProfiles);
    return game.Accounts();
}

}  // namespace

std::string StoredProfiles(const Preferences& preferences) {
    std::string lines;
    SavedGame kinds;
    for (const UserProfile* kind : kinds.All()) lines += preferences.GetString(kind->Key(), "{}") + '\n';
    return lines;
}

std::optional<std::string> FindPaymentWithoutGoods(const std::string& before, const std::string& after) {
    const std::vector<Account> was = AccountsOf(before);
    const std::vector<Account> is = AccountsOf(after);
    for (std::size_t i = 0; i < was.size(); ++i) {
        // Gold that falls from 500 to 300 is named if its goods stay at 12, but not if they rise
        // to 13. Only the first such currency is returned.
        if (is[i].balance < was[i].balance && is[i].goods <= was[i].goods) return std::string(is[i].currency);
    }
    return std::nullopt;
}

}  // namespace pellowin
