/*
 * Checks how a saved game is mended when it loads, and when it must be left alone. A value that no
 * catalogue knows is the save's fault and is replaced or removed. An id that is listed but whose
 * definition cannot be loaded is the content's fault, and the save must keep it for a later start
 * with whole content. The first tests state the repaired values one by one; BrokenContent compares
 * the stored text of the profiles over three launches on one data folder.
 */
#include <fmt/ranges.h>

#include "game/data/profiles/tower_structure_profile.h"
#include "support/captured_log.h"
#include "support/disk_snapshot.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using ProfileRepair = GameTest;
using testing::HasSubstr;

/// Lays a designer file that defines nothing over the shipped one, as a copy of the content without its definitions
/// would be. The game must have started, and no frame passed.
void ClearDefinitions(const std::string& file) {
    AddData(file, "entries: {}");
}

TEST_F(ProfileRepair, TakesOutWhatCannotBePlayedAndKeepsTheRest) {
    std::string blocks =
        R"({"Level":2,"WeaponData":{"WeaponName":"Freezer","Level":3}},)"
        R"({"Level":3,"PerkID":1000,"WeaponData":{"WeaponName":"Saw","Level":6,"PerkList":[1000,101]}})";
    // Adds 998 empty blocks to the two above, 1000 in all. The load must cut them to 12 and keep
    // the first ones in their order.
    for (int i = 2; i < 1000; ++i) blocks += ",{}";
    tester.Given("TowerStructureProfile", R"({"gold":77,"WeaponForThisLevel":[9],"Blocks":[)" + blocks + "]}");
    // The faults stand beside sound values that have to survive: the weapon slot loses item 1000
    // but keeps level 5, and a perk list of 1000 and 101 keeps 101. Item 21 exists but is a gun,
    // so the grenade slot falls back to 57. The popup at the end shows that the game still gets
    // through its chests with a count of 2147483647.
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

// The guns' file is gone, but an item that the catalogue does not list is still the save's own fault.
TEST_F(ProfileRepair, StillMendsWhatNoCatalogueListsWhileTheContentLacksAFile) {
    const CapturedLog log;
    Play(R"(given tutorial-done
            given HeroProfile {"weaponSlot":{"Level":3,"itemID":22,"WeaponName":1},"headSlot":{"itemID":1000}})");
    tester.AllowError("'HeroItems/Guns/Shotgun-2', which cannot be loaded: data/HeroItems/Guns.yaml");
    tester.Start();
    // Comes after the start and before a frame has passed, so the profiles are checked against
    // content that already lacks the guns.
    ClearDefinitions("HeroItems/Guns");
    // Item 22 is still listed, so its slot stays as it was. Item 1000 is listed nowhere, so the
    // head slot gets the default item 9.
    Play(R"(expect HeroProfile.weaponSlot == {"Level":3,"itemID":22,"WeaponName":1}
            expect HeroProfile.headSlot == {"Level":0,"itemID":9,"HeadName":0})");
    EXPECT_EQ(log.Count("warning: The saved game was repaired: there is no item 1000 for HeroHeadSlot."), 1);
    // Together with the line above, this shows that the head slot was the one thing repaired.
    EXPECT_EQ(log.Count("repaired"), 1);
}

/// A file of definitions that is gone, the catalogue that lists them, and the one that the prepared save needs most.
struct LostFile {
    std::string file;
    std::string catalogue;
    std::string address;
};

// GoogleTest finds this by its name and the argument's type, and prints the file in its messages
// instead of the raw bytes of the struct.
void PrintTo(const LostFile& lost, std::ostream* out) {
    *out << lost.file;
}

/// A save that needs every kind of definition: weapons on blocks and on offer, the hero's items, and the perks of
/// blocks, weapons and the tower. Each start is a launch of its own on the same data, as a player's would be.
class BrokenContent : public testing::TestWithParam<LostFile> {
protected:
    using Texts = std::map<std::string, std::string>;

    // The old game has to quit before the new one opens the same folder. The reference is good
    // until the next launch.
    Playtester& Launch() {
        if (tester) tester->Quit();
        return tester.emplace(GameSettings{}, data.Path());
    }

    // Needs a launched tester. What the script prints is dropped.
    void Play(std::string script) {
        std::istringstream lines(std::move(script));
        std::ostringstream printed;
        RunScript(*tester, lines, printed);
    }

    void PrepareTheSave() {
        Launch();
        Play(R"(given tutorial-done
given LevelProfile {"currentLevelID":3}
given TowerProfile {"runes":23,"blocks":4,"hp":0.15,"level":3,"unlockedPerks":[5,1]}
given WeaponProfile {"MachineGunWeapon":{"Level":4,"Perks":[103]},"LaserWeapon":{"Level":2}}
given HeroProfile {"weaponSlot":{"Level":3,"itemID":22,"WeaponName":1},"grenadeSlot":{"Level":3,"itemID":65,"GrenadeName":2},"headSlot":{"Level":2,"itemID":10,"HeadName":0},"armorSlot":{"Level":2,"itemID":5,"ArmorName":1},"inventoryItemIDs":[21,25,1]}
given TowerStructureProfile {"gold":1500,"Energy":10,"WeaponForThisLevel":[2,0,4],"Blocks":[{"Level":5,"PerkID":5,"WeaponData":{"WeaponName":2,"Level":12,"PerkList":[101,103]}},{"Level":3,"WeaponData":{"WeaponName":2,"Level":6,"PerkList":[101]}},{"Level":5,"PerkID":1,"WeaponData":{"WeaponName":0,"Level":7,"PerkList":[105]}},{"Level":2,"WeaponData":{"WeaponName":4,"Level":3}}]}
wait-for screen BattleScreen)");
        // Quitting lets the game write what it still holds, so that the folder has the full save
        // for the next launch.
        tester->Quit();
    }

    // Takes the raw text of each profile, so a later comparison also notices a changed order or an
    // added field.
    static Texts Profiles(const Preferences& preferences) {
        Texts texts;
        for (const char* key : {"RecordProfile", "SettingProfile", "LevelProfile", "HeroProfile", "TutorialProfile",
                                "TowerProfile", "TowerStructureProfile", "WeaponProfile"}) {
            texts[key] = preferences.GetString(key);
        }
        return texts;
    }
    // Reads the file, while InStore asks the running game. The two can differ until the game has
    // written its changes.
    Texts OnDisk() const { return Profiles(*DiskSnapshot(data / "preferences.db").Open()); }
    Texts InStore() { return Profiles(*tester->GetDevice().preferences); }

    static void ExpectSame(const Texts& texts, const Texts& expected) {
        for (const auto& [key, text] : expected) EXPECT_EQ(texts.at(key), text) << key;
    }

    // Declared before tester, so that the game is destroyed before the folder it writes to.
    TemporaryFolder data;
    std::optional<Playtester> tester;
};

TEST_P(BrokenContent, LeavesTheSavedGameAsItIsUntilTheContentIsWholeAgain) {
    using enum WeaponName;
    const auto& [file, catalogue, address] = GetParam();
    PrepareTheSave();
    const Texts whole = OnDisk();
    // The preparation must not have mended the weapons on offer itself, or the comparisons below
    // would start from a changed save.
    ASSERT_THAT(whole.at("TowerStructureProfile"), HasSubstr(R"("WeaponForThisLevel":[2,0,4])"));

    // Created after the preparation, so the counts below belong to the launch with the lost file.
    const CapturedLog log;
    Launch().AllowError("which cannot be loaded");
    tester->Start();
    ClearDefinitions(file);
    // The extra wait lets the game run on with the gap, as a repair could also come after the
    // start.
    Play("wait-for screen BattleScreen\nwait 2");
    // Checked in the running game and again on disk after the quit, because leaving the game is
    // another chance to write.
    ExpectSame(InStore(), whole);
    tester->Quit();
    ExpectSame(OnDisk(), whole);

    const std::string error = fmt::format("error: The catalogue {} lists '{}', which cannot be loaded: data/{}.yaml",
                                          catalogue, address, file);
    // Several parts of the save may need the same lost file, yet the catalogue must report this
    // address once.
    EXPECT_EQ(log.Count(error), 1) << fmt::format("{}", fmt::join(log.lines, "\n"));
    // Equal counts mean that no error of another kind was logged.
    EXPECT_EQ(log.Count("error: "), log.Count("which cannot be loaded"));
    EXPECT_EQ(log.Count("repaired"), 0);

    // This launch has its definitions back. The blocks must come up with the weapons they were
    // saved with, 2, 2, 0 and 4, and a normal run must leave the text as it was.
    Launch().WaitForStartUp();
    std::vector<WeaponName> weapons;
    for (const auto& block : ServiceOfGame<IPlayerProfileManager>().Get<TowerStructureProfile>()->Blocks) {
        weapons.push_back(block->WeaponData.WeaponName);
    }
    EXPECT_THAT(weapons, testing::ElementsAre(MachineGun, MachineGun, Saw, Laser));
    tester->Quit();
    ExpectSame(OnDisk(), whole);
}

INSTANTIATE_TEST_SUITE_P(, BrokenContent,
                         testing::Values(LostFile{"Weapons", "Resources/Weapons", "Weapons/MachineGun"},
                                         LostFile{"HeroItems/Guns", "Resources/HeroItems", "HeroItems/Guns/Shotgun-2"},
                                         LostFile{"Perks/Blocks", "Resources/EvoPerks", "Perks/Blocks/Arsenal"},
                                         LostFile{"Levels/Monks", "Resources/Levels", "Levels/Monks"}),
                         [](const auto& info) {
                             // The part after the slash names the test, so "Resources/HeroItems"
                             // gives "HeroItems". GoogleTest allows no slash in such a name and
                             // needs each to be unique, so two cases cannot share a catalogue.
                             return info.param.catalogue.substr(info.param.catalogue.find('/') + 1);
                         });

}  // namespace
}  // namespace pellowin
