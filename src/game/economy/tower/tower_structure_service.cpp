/*
 * Sells the parts of the tower and keeps them in the shared structure profile. A purchase reads a
 * price row, charges through SpendAndReport, changes the structure, saves it, then publishes
 * events and raises change signals. Reaching a block's top level or a weapon evolution opens a
 * perk popup instead of sending an upgrade event; the method that stores the perk sends one later.
 * OfferPendingPerkChoice asks again for a choice left unmade. RefreshTowerStats works the stats
 * out anew, base values first and perks on top.
 */
#include "game/economy/tower/tower_structure_service.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/economy/tower/energy_refill.h"
#include "game/economy/tower/tower_stats.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/events/i_tick_manager.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {
namespace {

// Keeps the order of first appearance: {1, 2} joined with {2, 3} gives {1, 2, 3}.
std::vector<int> JoinWithoutRepeats(const std::vector<int>& first, const std::vector<int>& second) {
    std::vector<int> joined;
    for (const int id : first) AddUnique(joined, id);
    for (const int id : second) AddUnique(joined, id);
    return joined;
}

}  // namespace

TowerStructureService::TowerStructureService(IResourceManager& resources, IPlayerProfileManager& profileManager,
                                             ITowerUpgradeData& balance, IScreenManager& screens, ITickManager& ticks,
                                             IEventBus& eventBus, ILogger& logger)
    : profiles(profileManager),
      structure(profiles.structure),
      resources(resources),
      balance(balance),
      screens(screens),
      eventBus(eventBus),
      logger(logger) {
    // Written as this->balance because the constructor parameter hides the member, and the lambda
    // captures only this.
    const auto refill = [this] { RefillEnergy(structure, this->balance.GetEnergyData()); };
    ticks.Add(this, refill, TickType::UpdatePerSecound);
    // A run may spend its energy before the first tick after a long stay in the background.
    eventBus.Subscribe(BusKeys::GameStarted, this, refill);
}

void TowerStructureService::AddBlock(Reply<> onDone) {
    logger.Try([&] {
        // The new block goes at the end, so the old size is its index. With two blocks the index
        // is 2, which passes only if profiles.tower.Blocks() is at least 3. The limit is tested
        // first, so a full tower is not charged.
        const int blockIndex = static_cast<int>(structure.Blocks.size());
        if (blockIndex >= profiles.tower.Blocks() || !SpendAndReport(GetBlockBuyPrice())) return;
        structure.Blocks.push_back(std::make_shared<TowerBlockData>());
        structure.Save(true);

        eventBus.Publish(BusKeys::TowerBlockAdded, blockIndex, LevelId());
        eventBus.Publish(BusKeys::BuyBlock);
        onDone();
        structure.TowerVisualChanged();
        structure.TowerUIChanged();
        structure.StateHasChanged();
    });
}

void TowerStructureService::RemoveBlock(int blockIndex, Reply<> onDone) {
    logger.Try([&] {
        // BlockAt checks the index, then the block is erased by identity. Later blocks move down
        // one place, so indices held for them no longer fit. No gold is given back.
        const TowerBlockData* removed = &BlockAt(blockIndex);
        std::erase_if(structure.Blocks, [removed](const auto& block) { return block.get() == removed; });
        structure.Save(true);

        eventBus.Publish(BusKeys::RemoveBlock);
        onDone();
        AnnounceRebuild();
    });
}

void TowerStructureService::SetBlockWeapon(int blockIndex, int weaponIndex, Reply<> onDone) {
    logger.Try([&] {
        TowerBlockData& block = BlockAt(blockIndex);
        const WeaponName weaponName = structure.GetWeaponName(weaponIndex);
        if (!SpendAndReport(WholeAt(WeaponRow(balance, weaponName).InGameUpgradePrice, 0))) return;
        // Replaces the whole record, so the level and perks of a weapon that stood here return to
        // their defaults.
        block.WeaponData = {.WeaponName = weaponName};
        structure.Save(true);

        eventBus.Publish(BusKeys::SetTowerWeapon, blockIndex, LevelId(), NameOf(weaponName));
        eventBus.Publish(BusKeys::TWGunSet);
        onDone();
        AnnounceRebuild();
    });
}

void TowerStructureService::UpgradeBlockWeapon(int blockIndex, Reply<> onDone) {
    logger.Try([&] {
        TowerWeaponData& weapon = BlockAt(blockIndex).WeaponData;
        if (weapon.Level >= TowerWeaponData::kTopLevel) return;
        const bool isEvolution = weapon.IsEvo();
        const bool isPaid =
            SpendAndReport(WholeAt(WeaponRow(balance, weapon.WeaponName).InGameUpgradePrice, weapon.Level + 1));
        if (isPaid) ++weapon.Level;
        structure.Save(true);

        // The evolution is already paid for and saved, so a choice that is cut short is not lost:
        // OfferPendingPerkChoice compares the level with the perks held and asks again. onDone
        // waits for the popup's answer.
        if (isPaid && isEvolution) return ShowWeaponPerkChoice(blockIndex, onDone);
        if (isPaid) {
            eventBus.Publish(BusKeys::UpgradeTowerWeapon, blockIndex, LevelId(), weapon.Level,
                             NameOf(weapon.WeaponName));
            eventBus.Publish(BusKeys::TWGunUpgrade);
        }
        onDone();
        structure.TowerUIChanged();
        structure.StateHasChanged();
    });
}

void TowerStructureService::AddWeaponPerk(int blockIndex, int perkID, Reply<> onDone) {
    logger.Try([&] {
        TowerWeaponData& weapon = BlockAt(blockIndex).WeaponData;
        // UpgradeBlockWeapon took the gold, so only the perk is stored here. It publishes nothing
        // for an evolution, so the event below reports level and perk together.
        weapon.PerkList.push_back(perkID);
        structure.Save(true);

        eventBus.Publish(BusKeys::UpgradeTowerWeaponWithPerk, blockIndex, LevelId(), weapon.Level, perkID,
                         NameOf(weapon.WeaponName));
        AnnounceRebuild();
        onDone();
    });
}

void TowerStructureService::UpgradeBlock(int blockIndex, Reply<> onDone) {
    logger.Try([&] {
        TowerBlockData& block = BlockAt(blockIndex);
        if (block.Level >= TowerBlockData::kTopLevel) return onDone();
        const bool isPaid = SpendAndReport(GetBlockBuyUpgradeData(block.Level + 1).price);
        if (isPaid) ++block.Level;
        structure.Save(true);

        // Only a paid step can make this true, because a block already at the top returned above.
        // SetBlockPerk publishes the event for this level, with the perk.
        if (block.Level == TowerBlockData::kTopLevel) return ShowBlockPerkChoice(blockIndex, onDone);
        if (isPaid) {
            eventBus.Publish(BusKeys::UpgradeBlock);
            eventBus.Publish(BusKeys::TowerBlockUpgrade, blockIndex, LevelId(), block.Level);
        }
        structure.TowerVisualChanged();
        structure.StateHasChanged();
        structure.TowerUIChanged();
        onDone();
    });
}

void TowerStructureService::SetBlockPerk(int blockIndex, int perkID, Reply<> onDone) {
    logger.Try([&] {
        TowerBlockData& block = BlockAt(blockIndex);
        block.PerkID = perkID;
        structure.Save(true);

        eventBus.Publish(BusKeys::TowerBlockUpgradeWithPerk, blockIndex, LevelId(), block.Level, perkID);
        AnnounceRebuild();
        onDone();
    });
}

void TowerStructureService::UpgradePowerGenerator(Reply<> onDone) {
    logger.Try([&] {
        PowerData& power = structure.PowerData;
        // GetPowerUpgradePrice adds one itself, so it gets the present level. From level 3 the
        // price is row 4, the level becomes 4 and Rate is read from row 4.
        if (SpendAndReport(GetPowerUpgradePrice(power.Level))) {
            power.Level = SaturatingAdd(power.Level, 1);
            power.Rate = ValueAt(balance.GetPowerUpgradeData().GenerateEnergyPerSecound, power.Level);
            structure.Save(true);

            eventBus.Publish(BusKeys::UpgradeTowerPower, LevelId(), power.Level);
            structure.StateHasChanged();
            structure.CurrencyChanged();
        }
        onDone();
    });
}

// A level that has earned a perk which is not there is a choice still to be made, so nothing more has to be stored.
void TowerStructureService::OfferPendingPerkChoice() {
    // With a popup open nothing is offered. Otherwise a call shows at most one choice, going from
    // block 0 upwards and taking a block's own perk before its weapon's.
    if (screens.IsEnyPopupActive()) return;
    for (int i = 0; i < std::ssize(structure.Blocks); ++i) {
        const TowerBlockData& block = BlockAt(i);
        if (block.Level >= TowerBlockData::kTopLevel && block.PerkID == TowerBlockData::kNoPerk)
            return ShowBlockPerkChoice(i, {});
        // Whole division counts the evolutions passed. If kLevelsPerEvolution were 5, level 12
        // would have earned 2 perks, and a list holding 1 would bring up the popup.
        const int evolutions = block.WeaponData.Level / TowerWeaponData::kLevelsPerEvolution;
        if (std::ssize(block.WeaponData.PerkList) < evolutions) return ShowWeaponPerkChoice(i, {});
    }
}

int TowerStructureService::GetPowerUpgradePrice(int currentLevel) const {
    return WholeAt(balance.GetPowerUpgradeData().UpgradePrice, SaturatingAdd(currentLevel, 1));
}

int TowerStructureService::GetBlockBuyPrice() const {
    return WholeAt(balance.GetBlockUpgradeData().InGameUpgradePrice, 0);
}

// weaponLevel is the level on offer. Its price is row weaponLevel but its damage is row
// weaponLevel - 1, because price row 0 is the cost of placing the weapon.
WeaponUpgradeOffer TowerStructureService::GetWeaponUpgradeData(WeaponName weaponName, int weaponLevel) const {
    if (weaponName == WeaponName::Empty) return {};
    const TowerWeaponUpgradeData& row = WeaponRow(balance, weaponName);
    const WeaponUpgrade* menuRow = balance.GetWeaponUpgrade(weaponName);
    const float menuBonus = menuRow ? menuRow->GetDamageBaseUpgrade(profiles.weapons.GetWeapon(weaponName)->Level) : 0;
    // The tier rounds up and is at least 1: with five levels per evolution, levels 0 to 5 are tier
    // 1 and level 6 is tier 2. Damage is cut to a whole number before the bonus is added and again
    // after, so 10.7 with a bonus of 2.6 gives 12, not 13.
    return {
        .tier = std::max(1, CeilToInt(static_cast<double>(weaponLevel) / TowerWeaponData::kLevelsPerEvolution)),
        .damage = std::trunc(std::trunc(ValueAt(row.Damage, SaturatingAdd(weaponLevel, -1))) + menuBonus),
        .price = WholeAt(row.InGameUpgradePrice, weaponLevel),
    };
}

// Level 2 reads HP row 1 and price row 2; price row 0 is what GetBlockBuyPrice returns for a new
// block.
BlockUpgradeOffer TowerStructureService::GetBlockBuyUpgradeData(int level) const {
    const TowerBlockUpgradeData& row = balance.GetBlockUpgradeData();
    return {level, std::trunc(ValueAt(row.HP, SaturatingAdd(level, -1))), WholeAt(row.InGameUpgradePrice, level)};
}

std::vector<int> TowerStructureService::GetUnlockedBlockPerks() const {
    return JoinWithoutRepeats(balance.GetBlockUpgradeData().StartPerks, profiles.tower.GetUnlockedPerks());
}

std::vector<int> TowerStructureService::GetUnlockedWeaponPerks(WeaponName weaponName) const {
    const TowerWeaponUpgradeData& row = WeaponRow(balance, weaponName);
    return JoinWithoutRepeats(row.StartPerks, profiles.weapons.GetWeapon(weaponName)->Perks);
}

void TowerStructureService::RefreshTowerStats(Reply<> onDone) {
    // Loading inside the call keeps two refreshes from overlapping, which would add every perk twice.
    const auto inUse = EntryWithAnyId(TowerStats::PerkIdsInUse(structure));
    const TowerStats::LoadedPerks perks = resources.EvoPerks().LoadAllNow(inUse);
    // Without a perk that the content cannot load, nobody can tell what it reaches: the stats stay as they were last
    // worked out, and are not saved weaker.
    if (perks.size() < resources.EvoPerks().Where(inUse).size()) return onDone();
    // Has to come before ApplyPerks, which builds on the base values. If it throws, Try returns
    // false, and neither the perks nor the answer follow.
    if (!logger.Try([&] { TowerStats::WriteBaseStats(profiles, resources, balance); })) return;
    TowerStats::ApplyPerks(structure, perks);
    onDone();
}

// The purchase methods call this before SpendAndReport, so a bad index throws before any gold is
// taken. It is const yet hands out a mutable block, since Blocks holds pointers.
TowerBlockData& TowerStructureService::BlockAt(int blockIndex) const {
    if (blockIndex < 0 || blockIndex >= std::ssize(structure.Blocks)) {
        throw std::out_of_range(fmt::format("The tower has no block {}", blockIndex));
    }
    return *structure.Blocks[blockIndex];
}

// Either takes the full price or changes nothing; exactly enough gold passes. It makes no Save
// call, so the caller must save after changing the structure.
bool TowerStructureService::SpendAndReport(int gold) {
    if (structure.Gold() < gold) return false;
    profiles.AddToBalance(CurrencyType::Gold, -gold);
    return true;
}

void TowerStructureService::AnnounceRebuild() const {
    structure.StateHasChanged();
    structure.TowerVisualChanged();
    structure.TowerUIChanged();
}

void TowerStructureService::ShowBlockPerkChoice(int blockIndex, Reply<> onDone) {
    // onDone is copied into the callback, because the popup may answer after this call has
    // returned. The answer's value is ignored.
    screens.ShowPopup("SelectBlockPerkPopup", this, [onDone](const std::any&) { onDone(); }, {blockIndex});
}

void TowerStructureService::ShowWeaponPerkChoice(int blockIndex, Reply<> onDone) {
    screens.ShowPopup("SelectWeaponPerkPopup", this, [onDone](const std::any&) { onDone(); },
                      {blockIndex, BlockAt(blockIndex).WeaponData.WeaponName});
}

}  // namespace pellowin
