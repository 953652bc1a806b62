/*
 * Rebuilds the state that belongs to a level whenever the stored level id changes. UnlockLevel
 * only raises the id; OnLevelChanged, subscribed in the constructor, then loads the definition,
 * empties the tower, renews the weapons, saves and at last notifies. ILoadLevel serves the start
 * of a session, where the definition is needed but nothing may be reset.
 */
#include "game/economy/level_service.h"

#include "game/contracts/i_game_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/level_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/resources/i_select_weapon_for_level_config.h"

namespace pellowin {

ResourcePredicate DefinitionOf(const LevelProfile& level) {
    // The number is captured by value, so a search that runs over several frames keeps looking for
    // the level it began with.
    return
        [wrapped = level.WrappedLevel()](const ResourcesAddress& entry) { return entry.TryGetInt("Level") == wrapped; };
}

LevelService::LevelService(IResourceManager& resources, IPlayerProfileManager& profileManager,
                           ITowerUpgradeData& balance, IGameService& gameService,
                           ISelectWeaponForLevelConfig& weaponOffers)
    : profiles(profileManager),
      resources(resources),
      balance(balance),
      gameService(gameService),
      weaponOffers(weaponOffers) {
    profiles.level.OnLevelChanged.Add(this, &LevelService::OnLevelChanged);
}

Routine LevelService::ILoadLevel() {
    return resources.Levels().ILoadFirstOrDefault(DefinitionOf(profiles.level),
                                                  [this](LevelSO* level) { currentLevel = level; });
}

void LevelService::UnlockLevel() {
    profiles.level.SetCurrentLevel(SaturatingAdd(profiles.level.CurrentLevel(), 1));
}

// Rises in a straight line from 1: level 0 gives 1.0 and level 5 gives 1.5.
float LevelService::GetlevelDifficulty(int levelIndex) const {
    constexpr float kRisePerLevel = 0.1f;
    return static_cast<float>(levelIndex) * kRisePerLevel + 1;
}

void LevelService::RerollWeapons(Reply<> onCompelete) {
    profiles.structure.WeaponForThisLevel = weaponOffers.GetRerollWeapons();
    profiles.structure.StateHasChanged();
    onCompelete();
}

void LevelService::OnLevelChanged() {
    // Loaded at once and not in a routine, so that CurrentLevel already returns the new definition
    // when OnUnlockLevel fires.
    currentLevel = resources.Levels().LoadNow(DefinitionOf(profiles.level));
    ClearTower();
    UnlockWeapons();
    profiles.record.SetIsFirstTime(true);
    profiles.record.SetIsReachBoss(false);
    profiles.store.SaveAll();

    profiles.structure.TowerVisualChanged();
    profiles.structure.StateHasChanged();
    OnUnlockLevel.Invoke();
}

void LevelService::ClearTower() {
    TowerStructureProfile& structure = profiles.structure;
    // The backpack limits the gold that is carried over: with a capacity of 100, 250 coins become
    // 100 and 40 stay 40.
    const int capacity = balance.GetHeroBackPackUpgradeData().GetCapacity(profiles.hero.BackPackSlot().Level);
    structure.SetGold(std::min(capacity, gameService.InGameCoin()));
    structure.Blocks.clear();
    structure.PowerData = PowerData::Default();
    structure.HeroData.Clear();
}

void LevelService::UnlockWeapons() {
    profiles.structure.WeaponForThisLevel = weaponOffers.GetWeapons();
    std::vector<int>& unlocked = profiles.weapons.UnlockedWeapons;
    // The list is rebuilt from the catalogue, so no id is left over from before or entered twice.
    unlocked.clear();
    for (const auto& [entry, weapon] : resources.Weapons().LoadAllNow(AnyEntry())) {
        if (weapon->playerLevelToUnlock <= profiles.level.CurrentLevel()) unlocked.push_back(entry->ID);
    }
}

}  // namespace pellowin
