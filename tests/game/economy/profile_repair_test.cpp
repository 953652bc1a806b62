#include "support/game_test.h"

namespace pellowin {
namespace {

using ProfileRepair = GameTest;

TEST_F(ProfileRepair, TakesOutWhatCannotBePlayedAndKeepsTheRest) {
    std::string blocks =
        R"({"Level":2,"WeaponData":{"WeaponName":"Freezer","Level":3}},)"
        R"({"Level":3,"PerkID":1000,"WeaponData":{"WeaponName":"Saw","Level":6,"PerkList":[1000,101]}})";
    for (int i = 2; i < 1000; ++i) blocks += ",{}";
    tester.Given("TowerStructureProfile", R"({"gold":77,"WeaponForThisLevel":[9],"Blocks":[)" + blocks + "]}");
    Play(R"(given tutorial-done
            given HeroProfile {"weaponSlot":{"Level":5,"itemID":1000,"WeaponName":3},"grenadeSlot":{"itemID":21},"headSlot":{"itemID":13}}
            given TowerProfile {"unlockedPerks":[1000,5],"level":-1000}
            given WeaponProfile {"SawWeapon":{"Perks":[105,-1]}}
            given RecordProfile {"midGameChest2":{"count":2147483647,"levelIndex":3}}
            expect TowerStructureProfile.gold == 77
            expect TowerStructureProfile.Blocks.Count == 12
            expect TowerStructureProfile.Blocks.0.Level == 2
            expect TowerStructureProfile.Blocks.0.WeaponData.WeaponName == 9
            expect TowerStructureProfile.Blocks.1.PerkID == -1
            expect TowerStructureProfile.Blocks.1.WeaponData.PerkList == [101]
            expect TowerStructureProfile.WeaponForThisLevel == [0,1,2]
            expect HeroProfile.weaponSlot == {"Level":5,"itemID":21,"WeaponName":1}
            expect HeroProfile.grenadeSlot.itemID == 57
            expect HeroProfile.headSlot == {"Level":0,"itemID":13,"HeadName":1}
            expect TowerProfile.unlockedPerks == [5]
            expect TowerProfile.level == 0
            expect WeaponProfile.SawWeapon.Perks == [105]
            wait-for popup ChestRewardPopup)");
}

// Past the last row, the tower screen has bought it all.
TEST_F(ProfileRepair, KeepsTheTowerWithinItsLevels) {
    Play(R"(given tutorial-done
            given TowerProfile {"level":1000}
            expect TowerProfile.level == 40)");
}

}  // namespace
}  // namespace pellowin
