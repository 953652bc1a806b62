/*
 * Builds small catalogues from text and checks how their entries are found, loaded and reported,
 * and how weapon offers are drawn from them. Each test writes its templates and data first, then
 * loads the catalogue and asks one of its sets by a filter. Answers come through callbacks, some
 * at once and some only after frames have run, so the tests step the scene between asking and
 * comparing. Content that fails to load is expected as null or left out, with an error in the log.
 */
#include "game/data/data_types.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/player_profile_manager.h"
#include "game/frame/frame_types.h"
#include "game/frame/resources/resource_manager.h"
#include "game/frame/resources/select_weapon_for_level_config.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;

class ResourcesTest : public SceneTest {
protected:
    // The data texts name their types, so these have to be registered before a test loads any of
    // them.
    ResourcesTest() {
        AddDataTypes(Types());
        AddFrameTypes(Types());
    }

    static ResourceManager& Catalogue(std::string_view set, std::string_view entries) {
        // Doubled braces are literal ones for the formatter. With the set "prefabs" and the entry
        // "{Address: A}" the text becomes {type: ResourceManager, prefabs: {type: ResourcesSet,
        // Addresses: [{Address: A}]}}.
        AddData("Catalogue",
                fmt::format("{{type: ResourceManager, {}: {{type: ResourcesSet, Addresses: [{}]}}}}", set, entries));
        return Shared<Assets>().Load<ResourceManager>("Catalogue");
    }

    Tracked owner;
};

TEST_F(ResourcesTest, AnswersAtOnceWhatIsLoadedOrUnknownAndTheRestAFrameLater) {
    AddTemplate("A", "{}");
    // Broken on purpose: asking for one entry must not load its neighbours.
    AddTemplate("Unasked", "[this is never parsed");
    const auto prefabs = Catalogue("prefabs", "{Name: Crate, Address: A}, {Name: Other, Address: Unasked}").Prefabs();
    std::vector<bool> found;
    const auto ask = [&](Owner asker, std::string_view name) {
        prefabs.LoadFirstOrDefault(asker, EntryNamed(name), [&](Template* source) { found.push_back(source); });
    };

    ask(&owner, "crate");
    // This owner dies at the end of the statement, before the load is done, so its callback is
    // never called and adds nothing to the list.
    ask(std::make_unique<Tracked>().get(), "Crate");
    ask(&owner, "Unknown");
    // Only the unknown name has been answered, with null. The first request is answered during the
    // next frame, and the third, "CRATE", at once because its template is loaded by then. Names
    // match in any case.
    EXPECT_THAT(found, ElementsAre(false));

    RunFrames();
    ask(&owner, "CRATE");
    EXPECT_THAT(found, ElementsAre(false, true, true));
}

TEST_F(ResourcesTest, AListKeepsItsOrderAndLeavesOutWhatDoesNotLoad) {
    AddTemplate("A", "{}");
    AddTemplate("B", "{}");
    const auto prefabs = Catalogue("prefabs", "{Address: B}, {Address: Absent}, {Address: A}").Prefabs();
    std::string answers;
    const auto note = [&](const std::vector<Template*>& sources) {
        for (const Template* source : sources) answers += source->AssetName();
        answers += '.';
    };

    // The same question is put as a callback and as a routine. Both give the order of the
    // catalogue, B before A, and the missing entry is logged once for the two.
    prefabs.LoadWhere(&owner, AnyEntry(), note);
    StartRoutine(&owner, prefabs.ILoadWhere(AnyEntry(), note));
    RunFrames(5);
    EXPECT_EQ(answers, "BA.BA.");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("'Absent'")));
}

// Whatever asks for it, and however often: it is one fault of the content, and the log has to say where to mend it.
TEST_F(ResourcesTest, ContentThatIsListedButCannotBeLoadedIsReportedOnceWithItsFile) {
    AddData("Arms", R"(entries:
      Saw: {type: WeaponSO, weaponName: Saw}
      Bent: {type: WeaponSO, weaponName: Laser, range: 3}
      Other: {type: TowerPerkSO})");
    struct Fault {
        std::string address;
        std::string why;
    };
    // Four ways to fail: no such entry in an existing file, no file at all, an entry that cannot
    // be read, and one of another type. Bent stands on the third line of the text above, hence the
    // 3 in its reason.
    const std::vector<Fault> faults{
        {"Arms/Rocket", "data/Arms.yaml: there is no entry Rocket, nor a file data/Arms/Rocket.yaml"},
        {"Guns/Shocker", "data/Guns.yaml: there is no such file to hold Shocker, nor a file data/Guns/Shocker.yaml"},
        {"Arms/Bent", "data/Arms.yaml:3"},
        {"Arms/Other", "Arms/Other: it is used as an asset of another type"},
    };
    std::string entries = "{Name: Saw, Address: Arms/Saw}";
    // Each faulty entry is named after its address, so that the loops below can ask for it by that
    // address.
    for (const Fault& fault : faults) entries += fmt::format(", {{Name: {0}, Address: {0}}}", fault.address);
    const auto weapons = Catalogue("weapons", entries).Weapons();

    std::vector<std::string> answers;
    // In each of two rounds a fault is met three times: loaded at once, asked for by name, and as
    // part of the whole list. These six attempts may leave only one error.
    for (int time = 0; time < 2; ++time) {
        for (const Fault& fault : faults) {
            EXPECT_EQ(weapons.LoadNow(EntryNamed(fault.address)), nullptr);
            weapons.LoadFirstOrDefault(&owner, EntryNamed(fault.address),
                                       [](const WeaponSO* weapon) { EXPECT_EQ(weapon, nullptr); });
        }
        weapons.LoadWhere(&owner, AnyEntry(), [&](const std::vector<WeaponSO*>& found) {
            for (const WeaponSO* weapon : found) answers.push_back(weapon->AssetPath());
        });
        RunFrames();
    }

    EXPECT_THAT(answers, ElementsAre("Arms/Saw", "Arms/Saw"));
    const std::vector<std::string> errors = TakeErrors();
    // Has to stop the test on a mismatch, because the loop below indexes the errors by fault.
    ASSERT_EQ(errors.size(), faults.size());
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_THAT(errors[i],
                    testing::StartsWith(fmt::format("The catalogue weapons lists '{}', which cannot be loaded: {}",
                                                    faults[i].address, faults[i].why)));
    }
}

TEST_F(ResourcesTest, ParametersAreIntegersOrListsOfThem) {
    const auto prefabs =
        Catalogue("prefabs", R"({Address: A, parameters: {Grade: " +3", Word: abc, Levels: " 1, 2 ,3", Gap: "1,,2"}})")
            .Prefabs();
    // Only the entry itself is read, so its address needs no template behind it.
    const ResourcesAddress& entry = *prefabs.FirstOrDefault(AnyEntry());

    // Spaces and a plus sign are accepted, and the key is found in any case. A word and a missing
    // key both give -1.
    EXPECT_THAT((std::array{entry.GetInt("grade"), entry.GetInt("Word"), entry.GetInt("Absent")}),
                ElementsAre(3, -1, -1));
    EXPECT_THAT(entry.TryGetIntArray("Levels"), Optional(ElementsAre(1, 2, 3)));
    // One empty item voids the whole list; the 1 and the 2 are not returned alone.
    EXPECT_EQ(entry.TryGetIntArray("Gap"), std::nullopt);
}

TEST_F(ResourcesTest, AnOfferFollowsTheFirstMatchingRowAndHoldsOnlyUnlockedWeaponsOnce) {
    using enum WeaponName;
    AddData("Arms", R"(entries:
      Saw: {type: WeaponSO, weaponName: Saw, playerLevelToUnlock: 1}
      Shocker: {type: WeaponSO, weaponName: Shocker, playerLevelToUnlock: 7}
      Rocket: {type: WeaponSO, weaponName: Rocket, playerLevelToUnlock: 1})");
    AddData("Offers", R"(
      type: SelectWeaponForLevelConfig
      Default: {Weapon1: None, Weapon2: All, Weapon3: Laser}
      selectWeaponRawForLevelDatas:
        - SpisificLevels: [6, 7]
          Weapons: {Weapon1: CloseRange, Weapon2: CloseRange, Weapon3: CloseRange}
          RerollWeapons: {Weapon1: LongRange, Weapon2: [Shocker, Laser], Weapon3: Rocket}
        - {SpisificWorlds: [Monks, StoneAge], Weapons: {Weapon1: Rocket, Weapon2: Rocket, Weapon3: Rocket}})");
    auto& offers = Shared<Assets>().Load<SelectWeaponForLevelConfig>("Offers");
    const PlayerProfileManager profiles;
    StartRoutine(&owner, offers.Init(Catalogue("weapons",
                                               "{Address: Arms/Saw}, {Address: Arms/Shocker}, {Address: Arms/Rocket}"),
                                     profiles));
    // Init is a routine that takes some frames, and the offers are asked for only after it has had
    // them.
    RunFrames(4);

    EXPECT_THAT(offers.GetWeapons(), IsEmpty());
    // Neither row fits level 1 in ZombieCity, so Default answers. Laser is not in the catalogue
    // and Shocker needs level 7, which leaves Saw and Rocket.
    EXPECT_THAT(offers.GetWeapons(1, WorldType::ZombieCity, true), ElementsAre(Saw, Rocket));
    EXPECT_THAT(offers.GetWeapons(3, WorldType::Monks, false), ElementsAre(Rocket));
    // Level 6 fits the first row and Monks the second, and the first wins. Its three CloseRange
    // places yield a single Saw, since Shocker joins only at 7.
    EXPECT_THAT(offers.GetWeapons(6, WorldType::Monks, false), ElementsAre(Saw));
    EXPECT_THAT(offers.GetWeapons(7, WorldType::Monks, false), UnorderedElementsAre(Saw, Shocker));
    // A reroll reads the row's other list: Rocket for LongRange, then Shocker, as Laser is not
    // listed. The third place asks for Rocket again and adds nothing.
    EXPECT_THAT(offers.GetWeapons(7, WorldType::Monks, true), ElementsAre(Rocket, Shocker));
}

}  // namespace
}  // namespace pellowin
