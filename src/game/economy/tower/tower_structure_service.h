/*
 * Turns requests to build into paid changes of the tower profile, and answers queries about prices
 * and offers from the same balance tables. A purchase calls its optional onDone after saving, or
 * after the popup's answer when a perk has to be chosen. RefreshTowerStats stands apart from the
 * purchases, which do not call it.
 */
#pragma once

#include "game/contracts/i_tower_structure_service.h"
#include "game/economy/collaborators.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

/// Builds the tower for gold. A purchase changes the gold and the goods, flushes them together, and only then tells
/// anyone. An operation that fails is reported through the logger and gets no answer.
class TowerStructureService final : public ITowerStructureService, public Tracked {
public:
    TowerStructureService(IResourceManager& resources, IPlayerProfileManager& profileManager,
                          ITowerUpgradeData& balance, IScreenManager& screens, ITickManager& ticks, IEventBus& eventBus,
                          ILogger& logger);

    void SetBlockWeapon(int blockIndex, int weaponIndex, Reply<> onDone = {}) override;
    void AddBlock(Reply<> onDone = {}) override;
    void RemoveBlock(int blockIndex, Reply<> onDone = {}) override;
    void UpgradeBlockWeapon(int blockIndex, Reply<> onDone = {}) override;
    void AddWeaponPerk(int blockIndex, int perkID, Reply<> onDone = {}) override;
    void UpgradeBlock(int blockIndex, Reply<> onDone = {}) override;
    void SetBlockPerk(int blockIndex, int perkID, Reply<> onDone = {}) override;
    void UpgradePowerGenerator(Reply<> onDone = {}) override;
    void OfferPendingPerkChoice() override;

    // Takes the level already owned; the two offers below take the level that would be bought.
    int GetPowerUpgradePrice(int currentLevel) const override;
    int GetBlockBuyPrice() const override;
    WeaponUpgradeOffer GetWeaponUpgradeData(WeaponName weaponName, int weaponLevel) const override;
    BlockUpgradeOffer GetBlockBuyUpgradeData(int level) const override;
    std::vector<int> GetUnlockedBlockPerks() const override;
    std::vector<int> GetUnlockedWeaponPerks(WeaponName weaponName) const override;

    void RefreshTowerStats(Reply<> onDone = {}) override;

private:
    // Throws std::out_of_range for an index outside the tower.
    TowerBlockData& BlockAt(int blockIndex) const;
    int LevelId() const { return profiles.level.CurrentLevel(); }
    // False, with the balance untouched, when the gold does not cover the price.
    bool SpendAndReport(int gold);
    void AnnounceRebuild() const;
    void ShowBlockPerkChoice(int blockIndex, Reply<> onDone);
    void ShowWeaponPerkChoice(int blockIndex, Reply<> onDone);

    // Must stay declared before structure, which the constructor initialises from it.
    PlayerProfiles profiles;
    TowerStructureProfile& structure;
    IResourceManager& resources;
    ITowerUpgradeData& balance;
    IScreenManager& screens;
    IEventBus& eventBus;
    ILogger& logger;
};

}  // namespace pellowin
