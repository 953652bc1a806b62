/*
 * Works out what a cleared stage pays, writes it straight into the weapon, tower and record
 * profiles, and returns the same rewards as a list for display. Gears are paid on repeat clears
 * too, while chips, chests and runes depend on the stage being above the level's recorded highest.
 */
#include "game/run/checkpoints/stage_rewards.h"

#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/weapon_profile.h"

namespace pellowin {
namespace {

constexpr int kFirstLevelWithGears = 2;
constexpr std::array kGearsByStage{1, 2, 2, 2, 4};
constexpr int kLastStage = 4;
constexpr int kFirstClearChips = 2;

constexpr std::array kAddChest{&RecordProfile::AddMidGameChest1, &RecordProfile::AddMidGameChest2,
                               &RecordProfile::AddMidGameChest3};

/// Every second stage holds a chest, but for the very first stage of the game.
std::optional<int> ChestOf(int levelId, int stageIndex) {
    // On level 0, stages 2 and 4 give chests 0 and 1, and stage 0 comes out at -1, which means
    // none. On later levels, stages 0, 2 and 4 give 0, 1 and 2. The result indexes kAddChest, so
    // it must stay below 3.
    const int chest = stageIndex / 2 - (levelId == 0 ? 1 : 0);
    if (levelId < 0 || stageIndex % 2 != 0 || chest < 0) return std::nullopt;
    return chest;
}

}  // namespace

std::vector<StageReward> GrantStageRewards(IPlayerProfileManager& profiles, int stageIndex) {
    std::vector<StageReward> rewards;
    // Keeps the index inside kGearsByStage, which has five entries; the boss stage, 5, gets
    // nothing.
    if (stageIndex < 0 || stageIndex > kLastStage) return rewards;
    const int levelId = profiles.Get<LevelProfile>()->CurrentLevel();
    WeaponProfile& weapons = *profiles.Get<WeaponProfile>();
    RecordProfile& record = *profiles.Get<RecordProfile>();

    if (levelId >= kFirstLevelWithGears) {
        weapons.SetGears(SaturatingAdd(weapons.Gears(), kGearsByStage[stageIndex]));
        rewards.push_back({RewardType::Gears, kGearsByStage[stageIndex], -1});
    }
    if (stageIndex <= record.HighestStageIndexOfLevel()) return rewards;

    if (const std::optional<int> chest = ChestOf(levelId, stageIndex)) {
        weapons.AddRandomChip(kFirstClearChips);
        (record.*kAddChest[*chest])(levelId);
        rewards.push_back({RewardType::Chips_Random, kFirstClearChips, 0});
        if (stageIndex == kLastStage) {
            TowerProfile& tower = *profiles.Get<TowerProfile>();
            tower.SetRunes(SaturatingAdd(tower.Runes(), 1));
            rewards.push_back({RewardType::Runes, 1, 1});
        }
    }
    // Reached for odd stages as well, which raise the record without paying chips or a chest.
    record.SetHighestStageIndexOfLevel(stageIndex);
    return rewards;
}

}  // namespace pellowin
