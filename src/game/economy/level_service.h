#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/i_level_service.h"
#include "game/economy/collaborators.h"
#include "game/economy/player_profiles.h"
#include "game/frame/resources/resources_address.h"

namespace pellowin {

/// The catalogue's entry of the stored level.
ResourcePredicate DefinitionOf(const LevelProfile& level);

/// Sets up each new level, whoever changed the level id. The player's state changes and is saved in one piece,
/// so that no restart finds the new level with the old tower.
class LevelService final : public ILevelService, public Tracked {
public:
    LevelService(IResourceManager& resources, IPlayerProfileManager& profileManager, ITowerUpgradeData& balance,
                 IGameService& gameService, ISelectWeaponForLevelConfig& weaponOffers);

    /// Loads the definition of the stored level, and changes nothing.
    Routine ILoadLevel();

    void UnlockLevel() override;
    const LevelSO* CurrentLevel() const override { return currentLevel; }
    float GetlevelDifficulty(int levelIndex) const override;
    void RerollWeapons(Reply<> onCompelete = {}) override;

private:
    void OnLevelChanged();
    void ClearTower();
    void UnlockWeapons();

    PlayerProfiles profiles;
    IResourceManager& resources;
    ITowerUpgradeData& balance;
    IGameService& gameService;
    ISelectWeaponForLevelConfig& weaponOffers;
    const LevelSO* currentLevel = nullptr;
};

}  // namespace pellowin
