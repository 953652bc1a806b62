/*
 * Tests the content check itself, once on the shipped content, which must pass, and then on
 * content spoilt on purpose. `ExpectComplaints` copies shipped files into a temporary folder, puts
 * one slip after another into them, adds the folder to the game's assets and looks for each
 * expected complaint. The code literals come from the real sources, in one test with a small
 * made-up source file added. `mistakes` stays on the fixture so that a test can look further into
 * the result.
 */
#include "app/content/content_check.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::HasSubstr;

/// A designer's slip in a shipped file, and what the check must say of it.
struct Slip {
    // Relative to the content folder, and used for both the shipped file and its edited copy.
    std::string file;
    // Must occur in the file word for word. Only its first occurrence is replaced, so it has to be
    // long enough to hit the intended place.
    std::string right;
    std::string wrong;
    // A part of the expected mistake is enough, which spares the tests the place and line in front
    // of it.
    std::string complaint;
};

class Content : public GameTest {
protected:
    // Makes all the slips in one go, so the game is checked once for the whole list. Each slip
    // must therefore leave the others' complaints standing.
    void ExpectComplaints(const std::vector<Slip>& slips, std::vector<CodeLiteral> code) {
        TemporaryFolder edited;
        for (const Slip& slip : slips) {
            const std::filesystem::path shipped = ContentPaths::BesideExecutable().content / slip.file;
            std::string text = edited.Read(slip.file);
            // Only the first slip in a file starts from the shipped text. Later ones go on from
            // the edited copy, or they would undo the slips before them.
            if (!std::filesystem::exists(edited / slip.file)) {
                text = (std::ostringstream() << std::ifstream(shipped).rdbuf()).str();
            }
            const std::size_t at = text.find(slip.right);
            // Fails when the shipped content has moved on, and the slip then needs new wording. It
            // leaves only this helper, so the calling test goes on with `mistakes` still empty.
            ASSERT_NE(at, text.npos) << slip.file << " no longer says " << slip.right;
            edited.Write(slip.file, text.replace(at, slip.right.size(), slip.wrong));
        }

        // The check is to speak for itself, whatever the game makes of the slips.
        tester.AllowError("");
        tester.Start();
        // `Run` calls `Start` once more, by which time the edited folder has been added. The
        // folder is a local that lives until the end of this function, beyond the check.
        Shared<Assets>().AddDirectory(edited.Path());
        mistakes = ContentCheck(std::move(code)).Run(tester);
        for (const Slip& slip : slips) EXPECT_THAT(mistakes, testing::Contains(HasSubstr(slip.complaint)));
    }

    std::set<std::string> mistakes;
};

TEST_F(Content, PassesTheCheck) {
    // Each mistake becomes a failure of its own, so one run of the test shows them all.
    for (const std::string& mistake : ContentCheck(ReadCodeLiterals(PELLOWIN_SOURCES)).Run(tester)) {
        ADD_FAILURE() << mistake;
    }
}

using ContentSlips = Content;

// Covers names asked for by data, by the real code and by a made-up source file. The last has one
// line for each way in which the check recognises a name.
TEST_F(ContentSlips, AMissingTextSoundSpriteOrCatalogueEntryIsFound) {
    TemporaryFolder sources;
    // The "game/" in the path matters, because keys known only by their look are checked just
    // there. "TEXT_CHEER" follows a question mark rather than `SetKey(`, so its look alone gives
    // it away. The key in the comment must not be reported, nor "BATTLE_PLAY", which exists.
    sources.Write("game/cheer.cpp", R"(constexpr std::string_view kPopup = "CheerPopup";
        // Localize("TEXT_IN_A_COMMENT")
        label.SetKey(isLoud ? "TEXT_CHEER" : "BATTLE_PLAY");
        audio.PlaySFX("Cheer");
        catalog.Find("ui/kit/cheer");
        screens.ShowScreen("CheerScreen", true);
        screens.ShowPopup(
            kPopup);
        Shared<Assets>().Load<Template>("Ui/Cheer");)");
    // The real sources are needed too, since several slips rename things that only the game's code
    // asks for.
    std::vector<CodeLiteral> code = ReadCodeLiterals(PELLOWIN_SOURCES);
    std::ranges::copy(ReadCodeLiterals(sources.Path()), std::back_inserter(code));

    const std::string sounds = "templates/GeneralPrefabs/AudioManager/AudioManager.yaml";
    ExpectComplaints(
        {
            {"templates/Screens/BattleScreen.yaml", "key: BATTLE_PLAY", "key: Plya", R"(no text "Plya")"},
            {"data/LevelThumbnails.yaml", "WORLD_MONKS", "WORLD_MONKEYS", R"(no text "WORLD_MONKEYS")"},
            {sounds, "id: BuyBlock,", "id: Buy,", R"(no sound "BuyBlock")"},
            {sounds, "id: MonkBoss-Die,", "id: Die,", R"(no sound "MonkBoss-Die")"},
            {"templates/Worlds/Monks/Stages.yaml", "checkpoint/ruin", "checkpoint/rune", "monks/checkpoint/rune"},
            {"data/Resources/Popups.yaml", "Name: NoEnergyPopup", "Name: Tired", R"(no popup "NoEnergyPopup")"},
            {"data/Resources/Screens.yaml", "Name: HeroScreen", "Name: Hero", R"(no screen "HeroScreen")"},
            {"data/Resources/HeroItems.yaml", "Name: Grenade-Molotov-4", "Name: M",
             R"(no hero item "Grenade-Molotov-4")"},
            {"data/Resources/Prefabs.yaml", "Saw/SparksShoot", "Saw/Sprks", R"(no file "Weapons/Saw/Sprks")"},
        },
        std::move(code));

    std::erase_if(mistakes, [](const std::string& mistake) { return !mistake.starts_with("game/cheer.cpp"); });
    EXPECT_THAT(mistakes, testing::ElementsAre(R"(game/cheer.cpp:3: there is no text "TEXT_CHEER")",
                                               R"(game/cheer.cpp:4: there is no sound "Cheer")",
                                               R"(game/cheer.cpp:5: there is no sprite "ui/kit/cheer")",
                                               R"(game/cheer.cpp:6: there is no screen "CheerScreen")",
                                               R"(game/cheer.cpp:8: there is no popup "CheerPopup")",
                                               R"(game/cheer.cpp:9: there is no template "Ui/Cheer")"));
}

// Each slip breaks one rule while the file can still be read. Some end in " # ", which turns the
// rest of the YAML line into a comment: "CheckPoint1HP: 9 # " puts 9 in place of the shipped
// value. Renaming tower level 8 to 5 leaves 8 unlisted, and the minus after "gemCost: " makes a
// price negative.
TEST_F(ContentSlips, ABrokenRuleIsFound) {
    // Several slips share this file and add up in one edited copy, so none of them may change the
    // words that a later one looks for.
    const std::string balance = "data/TowerUpgradeData.yaml";
    ExpectComplaints(
        {
            {"data/Resources/Levels.yaml", "Level: 3", "Level: 5", "level 3: it has no definition"},
            {"data/EnemyStateRepository.yaml", "CheckPoint1HP: ", "CheckPoint1HP: 9 # ", "must keep rising"},
            {"data/Levels/Monks.yaml", "Stages/Lair", "Stages/Temple", "a boss stage cannot be damaged"},
            {"data/Resources/Weapons.yaml", "Name: Laser, ID: 5", "Name: Laser, ID: 15", "the name Laser and the id 5"},
            {"data/SelectWeaponForLevelConfig.yaml", "Weapon3: MachineGun", "Weapon3: Saw", "level 0 does not offer"},
            {balance, "StartPerks: [1, ", "StartPerks: [1] # ", "two or more perks"},
            {"data/TowerUpgrades.yaml", "ID: 10,", "ID: 77,", "there is no perk 77"},
            {"data/Resources/TowerUpgrade.yaml", "Level: 8}", "Level: 5}", "tower level 8 must be listed once"},
            {"data/TowerUpgrades.yaml", "FieldToOverride: def", "FieldToOverride: atk", "combat does not read"},
            {"data/Resources/HeroItems.yaml", "NextGradeID: 2}", "NextGradeID: 6}", "NextGradeID is not the same item"},
            {balance, "Name: SweepSpeed", "Name: Sweep", R"(the row of Laser has no "SweepSpeed")"},
            {balance, "Name: FuseTime", "Name: Fuse", R"(the row of Grenade has no "FuseTime")"},
            {balance, "currency: Dust", "currency: Gold", "cannot be paid in gold"},
            {"data/IAP/ChestCatalog.yaml", "gemCost: ", "gemCost: -", "a price must be above 0"},
            {"data/IAP/ChestCatalog.yaml", "Level2 Stage3", "Level2 Stage4",
             R"(no chest "Common Chest Level2 Stage3")"},
            {"templates/Screens/ShopScreen.yaml", "startPage: Gear", "startPage: Gems", "start on its Gear page"},
            {"templates/Screens/BattleScreen.yaml", "reverse: true", "reverse: false", "from the bottom up"},
            {"templates/Weapons/Flame.yaml", "controlMode: ManualSelectedPart", "", "select its flame's part"},
            {"templates/Battle/Cards.yaml", "Pointer: {", "Pointer: {TowerBlockDragHandler: {}, ", "the drag handle"},
            {"templates/Ui/Spotlight.yaml", "ring, raycastTarget: false", "ring", "inside the spotlight's hole"},
        },
        ReadCodeLiterals(PELLOWIN_SOURCES));
}

}  // namespace
}  // namespace pellowin
