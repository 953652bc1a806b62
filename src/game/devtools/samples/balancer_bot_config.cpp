/*
 * Lists the fields of the bot's settings and of one block in the wanted tower, each under the
 * exact name of its member. The block's names start with a capital and those of the settings do
 * not.
 */
#include "game/devtools/samples/balancer_bot_config.h"

namespace pellowin {

void TowerTargetBlock::Fields(FieldList& fields) {
    fields.Add("TargetLevel", TargetLevel);
    fields.Add("TargetWeaponLevel", TargetWeaponLevel);
    fields.Add("Type", Type);
}

void BalancerBotConfig::Fields(FieldList& fields) {
    fields.Add("isEnabled", isEnabled);
    fields.Add("enableTowerBuilding", enableTowerBuilding);
    fields.Add("enableGameplay", enableGameplay);
    fields.Add("completeAllTutorial", completeAllTutorial);
    fields.Add("simulationRandomSeed", simulationRandomSeed);
    fields.Add("abilityOrder", abilityOrder);
    fields.Add("towerBuildOrder", towerBuildOrder);
    fields.Add("targetPowerGeneratorLevel", targetPowerGeneratorLevel);
    fields.Add("targetTowerStructure", targetTowerStructure);
}

}  // namespace pellowin
