/*
 * Checks the balance tables and item definitions against one another and against what the game's
 * code reads from them. The methods walk the entries of Resources() or the rows of Balance() and
 * pass each finding to Require as a condition, a place and a message. A missing balance row takes
 * another path: RowOf throws, because there is nothing left to compare. The methods share no state
 * of their own, so they can run in any order.
 */
#include "app/content/content_check.h"
#include "core/lists.h"
#include "game/contracts/i_chest_service.h"
#include "game/data/balance/catalogs.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/tower_block_data.h"
#include "game/data/profiles/tower_profile.h"
#include "game/economy/hero/hero_stats.h"
#include "game/frame/resources/select_weapon_for_level_config.h"

namespace pellowin {
namespace {

// Stands as the place in messages about rows that have no entry of their own to point to.
constexpr std::string_view kBalance = "TowerUpgradeData";
/// As far as anything without a top level is checked.
constexpr int kFarLevel = 100;
// The gap check runs at least this far, so an empty or cut-off table fails instead of passing with
// nothing to compare.
constexpr int kFewestTowerLevels = 30;
/// A taller tower does not fit the screen.
constexpr int kMostBlocks = 6;
// Grades count from 1, so the label of a grade stands at grade - 1. The size also serves as the
// top grade: a longer list makes the merge check expect a next grade for today's last one.
constexpr std::array kLabelOfGrade{"Common", "Great", "Excellent", "Rare"};

const ITowerUpgradeData& Balance() {
    return ServiceOfGame<ITowerUpgradeData>();
}

/// The others are only shown on their cards.
bool IsWorking(WeaponName weapon) {
    // Rests on the order of the enumerators: a weapon declared before Rocket counts as working,
    // one declared after it does not.
    return weapon <= WeaponName::Rocket;
}

// Turns a lookup that may find nothing into a reference, so that callers can read a column in the
// same expression. A null row ends the running check by the exception.
template <class Row>
const Row& RowOf(const Row* row, auto name) {
    if (!row) throw DataError(fmt::format("{}: there is no row for {}", kBalance, NameOf(name)));
    return *row;
}

}  // namespace

void ContentCheck::WeaponsMatchTheirEntries() {
    for (const auto& [entry, weapon] : Resources().Weapons().LoadAllNow(AnyEntry())) {
        const WeaponName name = weapon->weaponName;
        // The weapon's own name is the reference here: both the id and the name of the entry are
        // derived from it and compared.
        Require(entry->ID == WeaponIdOf(name) && entry->Name == NameOf(name), entry->Address,
                fmt::format("its entry must have the name {} and the id {}", NameOf(name), WeaponIdOf(name)));
    }
    const WeaponSO* flameThrower = Resources().Weapons().LoadNow(EntryNamed("FlameThrower"));
    // The pointer is tested first, so a missing entry is reported in the same way as one with a
    // level above 0.
    Require(flameThrower && flameThrower->playerLevelToUnlock <= 0, "Weapons/FlameThrower",
            "it must be unlocked from the start");
}

// Asks for 8 offers at each level from 0 to 499, which makes 4000 in all. Even draws ask for a
// first offer and odd ones for a re-roll.
void ContentCheck::EveryLevelOffersThreeWorkingWeapons() {
    // An offer is drawn at random, so each level is asked several times, for first offers and re-rolls by turns.
    constexpr int kDraws = 8;
    constexpr int kLastLevel = 499;
    const auto& offers = Shared<Assets>().Load<SelectWeaponForLevelConfig>("SelectWeaponForLevelConfig");
    for (int id = 0; id <= kLastLevel; ++id) {
        LevelProfile level;
        // The profile serves only to work out which world the level belongs to, which the offer
        // depends on.
        level.SetWithoutNotify(id);
        for (int draw = 0; draw < kDraws; ++draw) {
            const std::vector<WeaponName> offer = offers.GetWeapons(id, level.GetCurrentWorldType(), draw % 2 == 1);
            if (offer.size() == 3 && std::ranges::all_of(offer, IsWorking)) continue;
            // Returning at the first bad level gives one message, where a mistake in the shared
            // config could otherwise repeat for hundreds of levels.
            return Require(false, offers.AssetPath(), fmt::format("level {} does not offer three working weapons", id));
        }
    }
}

// Checks the starting pools of the blocks and of each weapon, then the perks that upgrades add.
// Every id met on the way must have an entry among the perks.
void ContentCheck::PerkPoolsHoldTwoOrMore() {
    const auto requirePerk = [this](int id, std::string_view place) {
        Require(Resources().EvoPerks().FirstOrDefault(EntryWithId(id)), place, fmt::format("there is no perk {}", id));
    };
    const auto requirePool = [&](const std::vector<int>& pool, std::string_view owner) {
        // The set drops repeats, so a pool of {3, 3} counts as one perk and fails.
        Require(std::set(pool.begin(), pool.end()).size() >= 2, owner, "it must start with two or more perks");
        for (const int id : pool) requirePerk(id, owner);
    };

    // A copy, because the perks that tower upgrades unlock are added to it below.
    std::vector<int> blockPerks = Balance().GetBlockUpgradeData().StartPerks;
    requirePool(blockPerks, "blockUpgradeData");
    for (const auto& [entry, weapon] : Resources().Weapons().LoadAllNow(AnyEntry())) {
        requirePool(RowOf(Balance().GetWeaponUpgradeData(weapon->weaponName), weapon->weaponName).StartPerks,
                    entry->Name);
    }
    for (const auto& [entry, upgrade] : Resources().TowerUpgrade().LoadAllNow(AnyEntry())) {
        // Only an upgrade that overrides the Perk field unlocks one, and then its own ID is the
        // perk's id.
        if (upgrade->FieldToOverride != TowerProfileField::Perk) continue;
        requirePerk(upgrade->ID, entry->Address);
        AddUnique(blockPerks, upgrade->ID);
    }
    // Compares counts, not ids: the starting perks and those unlocked by upgrades must together be
    // as many as PerkType has values. This is why an unlocked perk that is already in the list
    // must not be counted again.
    Require(blockPerks.size() == EnumEntries<PerkType>().size(), "TowerUpgrades", "some block perk is never unlocked");
    for (const auto& [entry, upgrade] : Resources().WeaponUpgrade().LoadAllNow(AnyEntry())) {
        if (upgrade->AddAsPerk) requirePerk(upgrade->TargetPerkID, entry->Address);
    }
}

// Collects the levels of all tower upgrades and then looks for each number from 1 upwards. A
// multiset keeps repeats, so a level listed twice shows up as a count of 2.
void ContentCheck::TowerLevelsHaveNoGap() {
    constexpr std::string_view kPlace = "Resources/TowerUpgrade";
    std::multiset<int> levels;
    float blocks = static_cast<float>(TowerProfile().Blocks());
    for (const auto& [entry, upgrade] : Resources().TowerUpgrade().LoadAllNow(AnyEntry())) {
        // An entry without levels counts as level 0. The loop below never asks for 0, but the
        // entry still makes the set larger: levels 1 to 30 and one such entry give a size of 31,
        // and level 31 is then reported.
        for (const int level : entry->TryGetIntArray("Level").value_or(std::vector{0})) {
            levels.insert(level);
            // Stands inside the loop over levels because an upgrade listed at two levels is
            // applied twice, and so adds its blocks twice.
            if (upgrade->FieldToOverride == TowerProfileField::blocks) blocks += upgrade->ValueToAdd;
        }
    }
    // Going up to the number of listed levels also catches strays. With 1 to 30 and 32 the size is
    // 31, so the missing 31 is reported although 32 itself is never looked at.
    for (int level = 1; level <= std::max<int>(kFewestTowerLevels, std::ssize(levels)); ++level) {
        Require(levels.count(level) == 1, kPlace, fmt::format("tower level {} must be listed once", level));
    }
    // The sum starts from the blocks of a new profile, so this is the height of the tower after
    // every upgrade.
    Require(blocks <= kMostBlocks, kPlace, fmt::format("more than {} blocks do not fit the screen", kMostBlocks));
}

void ContentCheck::NothingSoldIsWithoutEffect() {
    using enum TowerProfileField;
    constexpr std::string_view kMistake = "combat does not read what it sells";
    for (const auto& [entry, upgrade] : Resources().TowerUpgrade().LoadAllNow(AnyEntry())) {
        // An upgrade of one of these three fields would be paid for and change nothing in a fight.
        Require(!Contains(std::array{atk, hero_def, chance_to_block_dmg}, upgrade->FieldToOverride), entry->Address,
                kMistake);
    }
    for (const auto& [entry, upgrade] : Resources().WeaponUpgrade().LoadAllNow(AnyEntry())) {
        // A weapon upgrade has two ways to count: it adds a perk, or it changes the attack damage.
        Require(upgrade->AddAsPerk || upgrade->FieldToOverride == WeaponField::AttackDamage, entry->Address, kMistake);
    }
}

// Checks each item against its own entry, then follows NextGradeID one step. As every item is
// visited, the single steps together prove the whole chain up to the top grade. At the end it
// checks what a new player wears.
void ContentCheck::HeroItemsMergeUpToTheTopGrade() {
    const auto items = Resources().HeroItems();
    HeroProfile firstRun;
    // Both grades are measured with the same stats of a new player, so a difference in strength
    // comes from the items alone.
    const HeroStats stats(firstRun, Resources(), Balance());
    for (const auto& [entry, item] : items.LoadAllNow(AnyEntry())) {
        const std::size_t grade = item->Grade;
        // The comparison with a list of one entry fails for an unknown id as well as for one used
        // twice. The range test must come before the label is read: grade 4 gives index 3, while
        // grade 0 wraps round to a huge number and is turned down.
        const bool agrees = items.Where(EntryWithId(item->Id)) == std::vector{entry} && entry->Name == item->Name &&
                            entry->GetInt("Grade") == item->Grade && grade - 1 < kLabelOfGrade.size() &&
                            entry->Lable == kLabelOfGrade[grade - 1];
        Require(agrees, entry->Address, "it needs one entry with its id, its name, its Grade and that grade's Lable");
        // The top grade has nothing to merge into, so its NextGradeID is not looked at.
        if (grade >= kLabelOfGrade.size()) continue;

        const HeroItemSO* next = items.LoadNow(EntryWithId(entry->GetInt("NextGradeID")));
        const bool isNext =
            next && next->Grade == item->Grade + 1 && next->NameLocalizationKey == item->NameLocalizationKey;
        Require(isNext, entry->Address, "its NextGradeID is not the same item a grade higher");
        // Skipped when the next item is wrong: it may be null, and its strength would say nothing
        // about this item.
        Require(!isNext || stats.Strength(*next) > stats.Strength(*item), entry->Address,
                "its next grade is no stronger");
    }

    using enum HeroSlotNames;
    for (const HeroSlotNames slot : {HeroWeaponSlot, HeroGrenadeSlot, HeroHeadSlot, HeroArmorSlot}) {
        const int id = firstRun.GetSlotEquipmentID(slot);
        const HeroItemSO* item = items.LoadNow(EntryWithId(id));
        // Tests for null before the slot, so a starting id without an item is reported too.
        Require(item && item->DesiredSlotName == slot, "Resources/HeroItems",
                fmt::format("a new player has item {} in the {}", id, NameOf(slot)));
    }
}

// Collects the names that the code passes to its stat lookups and demands each of them from the
// balance row it will be looked up in. A reader is a piece of a source path that ties those
// lookups to a weapon, gun or grenade. A misspelt or forgotten stat thus shows up here and not in
// play.
void ContentCheck::RowsSupplyTheStatsThatCodeReads() {
    // These names are not expected in a row, so lookups of them are passed over.
    const std::set<std::string_view> fromCurves{"Damage", "AbilityDamage", "GrenadeDamage", "HP", "Defence"};
    const auto reads = LiteralsAfter({"Stat(", "TryGetValue(", "TryGetInt("});
    const auto requireStats = [&](auto owner, const std::vector<NamedStat>& row, std::vector<std::string_view> readers,
                                  std::string_view unless = {}) {
        for (const std::string_view reader : readers) {
            const auto isInReader = [&](const CodeLiteral& read) { return read.place.find(reader) != read.place.npos; };
            // Without this, renaming a source folder would leave no lookups to compare, and the
            // check would pass without checking.
            Require(std::ranges::any_of(reads, isInReader), reader, "no code of this name reads a stat any more");
            for (const CodeLiteral& read : reads) {
                if (!isInReader(read) || fromCurves.contains(read.text) || read.text == unless) continue;
                // Letter case is ignored, so a row's "range" satisfies a lookup of "Range".
                const auto isIt = [&](const NamedStat& stat) { return EqualsIgnoringCase(stat.Name, read.text); };
                Require(std::ranges::any_of(row, isIt), read.place,
                        fmt::format("the row of {} has no \"{}\"", NameOf(owner), read.text));
            }
        }
    };

    const auto weapon = [&](WeaponName name, std::vector<std::string_view> readers) {
        requireStats(name, RowOf(Balance().GetWeaponUpgradeData(name), name).StaticParameters, readers);
    };
    // The saw and the shocker share the code under weapons/contact/, so both rows must supply what
    // it reads.
    weapon(WeaponName::Saw, {"weapons/saw/", "weapons/contact/"});
    weapon(WeaponName::Shocker, {"weapons/shocker/", "weapons/contact/"});
    weapon(WeaponName::FlameThrower, {"weapons/flamethrower/"});
    weapon(WeaponName::MachineGun, {"weapons/machinegun/"});
    weapon(WeaponName::Laser, {"weapons/laser/"});
    weapon(WeaponName::Rocket, {"weapons/rocket/"});

    const auto gun = [&](HeroWeaponName name, std::string_view reader, std::string_view unless = {}) {
        // Each gun's row must serve the shared hero_gun code as well as the gun's own.
        requireStats(name, RowOf(Balance().GetHeroWeaponUpgradeData(name), name).Parameters, {"hero_gun", reader},
                     unless);
    };
    // The pistol and the sniper are excused from "BulletAmount", so their rows may leave it out.
    gun(HeroWeaponName::Pistol, "single_shot_guns", "BulletAmount");
    gun(HeroWeaponName::Sniper, "single_shot_guns", "BulletAmount");
    gun(HeroWeaponName::Shotgun, "hero_weapon_shotgun");
    gun(HeroWeaponName::AR, "hero_weapon_ar");

    using enum HeroGrenadeName;
    for (const HeroGrenadeName name : {Grenade, Molotov, Dynamite, Cryo}) {
        const std::vector<NamedStat>& row = RowOf(Balance().GetHeroGrenadeUpgradeData(name), name).Parameters;
        requireStats(name, row, {"hero_controller", "run/game_service"});
        // Only the Cryo row has to supply what the freezing code reads; the other three may lack
        // it.
        if (name == Cryo) requireStats(name, row, {"freez_effector"});
    }
}

// Checks that everything for sale costs something, at every level at which it can be bought or,
// where levels have no top, up to kFarLevel. A price of 0 or less would give the goods away.
void ContentCheck::PricesArePositive() {
    const auto requirePrice = [this](int price, std::string_view goods) {
        Require(price > 0, goods, "a price must be above 0");
    };
    const auto requirePrices = [&](const Curve& prices, int first, int last, std::string_view goods) {
        for (int level = first; level <= last; ++level) requirePrice(WholeAt(prices, level), goods);
        // Looks at the curve's own points, since WholeAt has already made whole numbers of the
        // prices checked above.
        for (const Vec2 point : prices.Points())
            Require(point.y == std::floor(point.y), goods, "a price must be whole");
    };

    const ITowerUpgradeData& balance = Balance();
    // Prices within a run are asked from level 0, those of lasting upgrades further down from
    // level 1.
    requirePrices(balance.GetBlockUpgradeData().InGameUpgradePrice, 0, TowerBlockData::kTopLevel, "blockUpgradeData");
    requirePrices(balance.GetPowerUpgradeData().UpgradePrice, 1, kFarLevel, "towerPowerUpgrade");
    requirePrice(balance.GetTowerUpgradeData().Price, "towerUpgradeData");
    for (const auto& [entry, weapon] : Resources().Weapons().LoadAllNow(AnyEntry())) {
        const WeaponName name = weapon->weaponName;
        requirePrices(RowOf(balance.GetWeaponUpgradeData(name), name).InGameUpgradePrice, 0, TowerWeaponData::kTopLevel,
                      entry->Name);
        const WeaponUpgrade& lasting = RowOf(balance.GetWeaponUpgrade(name), name);
        // The smaller of the two stands for both: coins at 50 and chips at 0 give 0, which fails.
        requirePrice(std::min(lasting.upgradePrice, lasting.upgradeChipPrice), entry->Name);
    }
    for (const UpgradeCost& cost :
         {balance.GetHeroSlotUpgradeData().upgradeCost, balance.GetHeroBackPackUpgradeData().upgradeCost}) {
        for (const CostField& field : cost.costFields) {
            Require(field.currency != CurrencyType::Gold, kBalance, "the hero's slots cannot be paid in gold");
            requirePrices(field.Value, 1, kFarLevel, "the hero's slots");
        }
    }
    const auto& chests = Shared<Assets>().Load<ChestCatalog>("IAP/ChestCatalog");
    for (const std::string_view id : {ChestIds::kCommon, ChestIds::kRare, ChestIds::kLegendary}) {
        const ChestRewardData* chest = chests.Get(id);
        // The lowest of the three ways to pay stands for all of them. A chest that the catalog
        // does not hold is passed over.
        if (chest) requirePrice(std::min({chest->gemCost, chest->gemOfferCost, chest->requiredKeyAmount}), id);
    }

    // The energy period is refused on loading unless it is above 0.
    for (int level = 0; level <= TowerBlockData::kTopLevel; ++level) {
        // Checked at each level, not only at the ends, because a curve can dip in between.
        Require(ValueAt(balance.GetBlockUpgradeData().HP, level) > 0, "blockUpgradeData", "HP must be above 0");
    }
}

}  // namespace pellowin
