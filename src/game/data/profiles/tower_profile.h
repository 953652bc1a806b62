/*
 * Holds the tower's permanent stats as plain values behind getters and setters. The setters take a
 * value as given, without a range check, and leave saving and the change notice to the caller
 * through the base class.
 */
#pragma once

#include "game/data/profiles/user_profile.h"

namespace pellowin {

/// What the tower screen has bought for good: the tower's level, its stats and its perks. Writes only store.
class TowerProfile final : public UserProfile {
public:
    static constexpr float CriticalDamageMultiplyer = 5;

    std::string_view Key() const override { return "TowerProfile"; }
    void Fields(FieldList& fields) override;
    void SetDefault() override;

    int Runes() const { return runes; }
    void SetRunes(int amount) { runes = amount; }
    /// How many blocks the tower may hold.
    int Blocks() const { return blocks; }
    void SetBlocks(int count) { blocks = count; }
    float HP() const { return hp; }
    void SetHP(float value) { hp = value; }
    float ATK() const { return atk; }
    void SetATK(float value) { atk = value; }
    float DEF() const { return def; }
    void SetDEF(float value) { def = value; }
    float CRIT_DMG() const { return crit_dmg; }
    void SetCRIT_DMG(float value) { crit_dmg = value; }
    float CRIT_CHANCE() const { return crit_chance; }
    void SetCRIT_CHANCE(float value) { crit_chance = value; }
    float CHANCE_TO_BLOCK_DMG() const { return chance_to_block_dmg; }
    void SetCHANCE_TO_BLOCK_DMG(float value) { chance_to_block_dmg = value; }
    float HERO_DEF() const { return hero_def; }
    void SetHERO_DEF(float value) { hero_def = value; }
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }

    // Returns a copy, so changes to the result do not reach the profile; UnlockedPerks gives the
    // list itself, where a caller can also add duplicates that AddPerk would refuse.
    std::vector<int> GetUnlockedPerks() const { return unlockedPerks; }
    std::vector<int>& UnlockedPerks() { return unlockedPerks; }
    void AddPerk(int perkID);

private:
    // These initial values are also the first-run state, because SetDefault copies them from a
    // newly made profile. Changing one, such as the 3 blocks, changes what a reset gives.
    int runes = 0;
    int blocks = 3;
    float hp = 0;
    float atk = 0;
    float def = 0;
    float crit_dmg = 0;
    float crit_chance = 0;
    float chance_to_block_dmg = 0;
    float hero_def = 0;
    int level = 0;
    std::vector<int> unlockedPerks;
};

}  // namespace pellowin
