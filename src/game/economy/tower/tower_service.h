/*
 * Declares the tower shop: buying the next level, listing the upgrades with their button states,
 * and giving the templates for the blocks and the hero. Purchases change the tower profile, and
 * the private helpers work out the price, the next level and its effect.
 */
#pragma once

#include "game/contracts/i_tower_service.h"
#include "game/economy/collaborators.h"
#include "game/economy/player_profiles.h"
#include "game/frame/resources/resources_address.h"

namespace pellowin {

class LevelSO;
class TowerUpgradeSO;

/// Sells tower levels for runes. The catalogue says what each level gives.
class TowerService final : public ITowerService, public Tracked {
public:
    TowerService(IPlayerProfileManager& profileManager, IResourceManager& resources, ITowerUpgradeData& balance,
                 ILevelService& levels, ILogger& logger, IEventBus& eventBus);

    void UpgradeTower(Reply<> onDone = {}) override;
    bool CanUpgradeTower() const override;
    void GetTowerUpgradeItemDatas(Reply<const std::vector<TowerUpgradeItemData>&> onDone) override;
    void GetBlockObject(Reply<const std::vector<const Template*>&> onDone) override;
    // The template belongs to the current level's definition. Throws when that definition is not
    // available.
    const Template& GetHeroObject() const override;

private:
    int Price() const;
    int NextLevel() const;
    ResourcePredicate IsOfTheNextLevel() const;
    // Changes the profile only; UpgradeTower saves and notifies afterwards.
    void Apply(const TowerUpgradeSO& upgrade);
    TowerUpgradeItemData RowOf(const TowerUpgradeSO& upgrade, int level) const;
    ButtonState StateOf(int level) const;
    // Never answers with a missing level: it throws instead, so callers use the result unchecked.
    const LevelSO& CurrentLevel() const;

    PlayerProfiles profiles;
    IResourceManager& resources;
    ITowerUpgradeData& balance;
    ILevelService& levels;
    ILogger& logger;
    IEventBus& eventBus;
};

}  // namespace pellowin
