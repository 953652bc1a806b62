/*
 * Holds the settings of a balancing bot as an asset: switches, a random seed, two ordered lists
 * and a wanted tower. Values come in through `Fields` and are read through const getters, as the
 * class has no setters.
 */
#pragma once

#include "engine/assets/asset.h"
#include "game/data/enums.h"

namespace pellowin {

enum class AbilityType { Grenade, Close, Mid, Long };
enum class TowerBuildAction { AddBlock, SetWeapon, UpgradePowerGenerator, UpgradeBlock, UpgradeWeapon };

/// One block of the tower that a balancing bot builds towards.
struct TowerTargetBlock {
    int TargetLevel = 0;
    int TargetWeaponLevel = 0;
    WeaponType Type = WeaponType::CloseRange;

    void Fields(FieldList& fields);
};

/// A designer's settings for a balancing bot. The game does not read them.
class BalancerBotConfig final : public Asset {
public:
    void Fields(FieldList& fields) override;

    bool IsEnabled() const { return isEnabled; }
    bool EnableTowerBuilding() const { return enableTowerBuilding; }
    bool EnableGameplay() const { return enableGameplay; }
    bool CompleteAllTutorial() const { return completeAllTutorial; }
    int SimulationRandomSeed() const { return simulationRandomSeed; }
    // The spans returned here and below look into the asset's own vectors. They become invalid
    // when the asset is destroyed or the list behind them is resized.
    std::span<const AbilityType> AbilityOrder() const { return abilityOrder; }
    std::span<const TowerBuildAction> TowerBuildOrder() const { return towerBuildOrder; }
    int TargetPowerGeneratorLevel() const { return targetPowerGeneratorLevel; }
    std::span<const TowerTargetBlock> TargetTowerStructure() const { return targetTowerStructure; }

private:
    // An asset left at its defaults has every switch on, but its lists are empty, so it names no
    // ability, no build action and no block.
    bool isEnabled = true;
    bool enableTowerBuilding = true;
    bool enableGameplay = true;
    bool completeAllTutorial = true;
    int simulationRandomSeed = 12345;
    std::vector<AbilityType> abilityOrder;
    std::vector<TowerBuildAction> towerBuildOrder;
    int targetPowerGeneratorLevel = 0;
    std::vector<TowerTargetBlock> targetTowerStructure;
};

}  // namespace pellowin
