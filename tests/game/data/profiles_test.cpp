/*
 * Checks how the player's profiles are stored as JSON texts in the preferences and read back when
 * the game launches. Each test plants or omits stored texts, launches, then works on the profiles
 * it gets from the store. The texts expected here are the save format itself, so a change that
 * breaks one of them also affects saves that players already have. Later tests cover level events,
 * ad views counted by trusted time, and tower stat fields, which need no launch.
 */
#include "game/data/data_types.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/player_profile_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "platform/preferences.h"
#include "support/trusted_time_test.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Profiles : public TrustedTimeTest {
protected:
    // Restarts and then fetches the store anew, so that its profiles come from what the
    // preferences hold at that moment. Profile pointers and references from before a launch must
    // be fetched again.
    void Launch() {
        Restart();
        AddDataTypes(Types());
        store = &Shared<PlayerProfileManager>();
    }
    // The text has to be in the preferences before the launch, because the launched store reads
    // its profiles from there.
    void LaunchWith(std::string_view key, std::string text) {
        preferences.SetString(key, std::move(text));
        Launch();
    }

    // Bound once to the device's preferences, so texts written before a restart can be compared
    // with those found after it.
    Preferences& preferences = *device.preferences;
    PlayerProfileManager* store = nullptr;
};

TEST_F(Profiles, AFirstRunStoresExactlyTheseTexts) {
    Launch();
    // The copied shared pointer and the one in the list own the same block, so the value set
    // through it appears in the saved text.
    const auto block = store->Get<TowerStructureProfile>()->Blocks.emplace_back(std::make_shared<TowerBlockData>());
    block->SetValue("HP", 60, 0.1f);
    // Asking for an unknown scope creates it and returns its list by reference; that is why the
    // pushed counter shows up under pityScopes.
    store->Get<RecordProfile>()->GetPityCounters("Chest_A").push_back({"Great", 2});
    store->SaveAll();

    // Compared letter for letter, including member order, key spelling and number format: 0.1f
    // must be written as 0.1, not with the extra digits of its double value. A renamed key would
    // no longer match texts stored under the old one.
    const std::pair<const char*, std::string> expected[] = {
        {"LevelProfile", R"({"currentLevelID":0,"xp":0})"},
        {"TutorialProfile", R"({"compeletedStory":[]})"},
        {"SettingProfile",
         R"({"vibrationValue":true,"masterVolume":1.0,"musicVolume":1.0,"sfxVolume":1.0,"language":1})"},
        {"RecordProfile",
         R"({"levelsThatShownRateUs":[],"showRateUsCount":0,"isRateUsDone":false,"isCheckPointDestroyed":false,)"
         R"("highestStageIndexOfLevel":-1,"midGameChest1":{"count":0,"levelIndex":-1},)"
         R"("midGameChest2":{"count":0,"levelIndex":-1},"midGameChest3":{"count":0,"levelIndex":-1},)"
         R"("isFirstTime":true,"isReachBoss":false,"LastTimeSeenAdForEnergyBundle":[],)"
         R"("LastTimeSeenAdForGemBundle":[],"LastTimeSeenAdForCommonChest":[],)"
         R"("pityScopes":[{"scopeKey":"Chest_A","counters":[{"key":"Great","misses":2}]}],"NotificationID":0})"},
        {"HeroProfile",
         R"({"design":50,"dust":50,"gems":0,"silverKey":0,"goldKey":0,"legendaryKey":0,"backpackSlot":{"Level":0},)"
         R"("weaponSlot":{"Level":0,"itemID":21,"WeaponName":1},"grenadeSlot":{"Level":0,"itemID":57,"GrenadeName":0},)"
         R"("headSlot":{"Level":0,"itemID":9,"HeadName":0},"armorSlot":{"Level":0,"itemID":1,"ArmorName":0},)"
         R"("inventoryItemIDs":[]})"},
        {"TowerProfile", R"({"runes":0,"blocks":3,"hp":0.0,"atk":0.0,"def":0.0,"crit_dmg":0.0,"crit_chance":0.0,)"
                         R"("chance_to_block_dmg":0.0,"hero_def":0.0,"level":0,"unlockedPerks":[]})"},
        {"TowerStructureProfile",
         R"({"NotificationEnergyID":0,"NotificationDailyID":0,"gold":0,"Energy":16,)"
         R"("lastTimeAddedEnergyUnixMilliseconds":0,"WeaponForThisLevel":[0,1,2],"PowerData":{"Level":0,"Rate":0.2},)"
         R"("HeroData":{"fields":[]},"Blocks":[{"fields":[{"Name":"HP","BaseValue":60.0,"Multiplyer":0.1}],)"
         R"("Level":0,"PerkID":-1,"WeaponData":{"fields":[],"WeaponName":9,"Level":0,"PerkList":[]}}]})"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(preferences.GetString(key), text);

    const std::string weapons = preferences.GetString("WeaponProfile");
    // This text is checked in pieces: the first weapon, then the unlocked weapons, the gears and
    // the order of the chips, where type 4 comes before type 3.
    EXPECT_THAT(
        weapons,
        testing::StartsWith(
            R"({"SawWeapon":{"WeaponName":0,"WeaponID":1,"Level":0,"parameters":[],"Perks":[]},"FlameThrowerWeapon")"));
    EXPECT_THAT(weapons, HasSubstr(R"("UnlockedWeapons":[1,2,3],"gears":5,"Chips":[{"ChipType":0,"Count":0},)"));
    EXPECT_THAT(weapons, HasSubstr(R"({"ChipType":4,"Count":0},{"ChipType":3,"Count":0})"));
}

// Members missing from the text keep their defaults, even inside a nested slot: Level becomes 3
// while itemID stays 21. An unknown key is ignored and does not count as damage.
TEST_F(Profiles, AStoredTextReplacesOnlyTheMembersThatItHolds) {
    LaunchWith("HeroProfile", R"({"gems":7,"weaponSlot":{"Level":3},"fromANewerVersion":1})");
    HeroProfile& hero = *store->Get<HeroProfile>();
    EXPECT_EQ(hero.Gems(), 7);
    EXPECT_EQ(hero.Dust(), 50);
    EXPECT_EQ(hero.WeaponSlot().Level, 3);
    EXPECT_EQ(hero.WeaponSlot().itemID, 21);
}

TEST_F(Profiles, ADamagedTextIsSetAsideAndCostsNoOtherProfile) {
    // A level of -7 is valid JSON, so it adds no damage message of its own; the profile must still
    // answer with a world type.
    preferences.SetString("LevelProfile", R"({"currentLevelID":-7})");
    // The samples are a text cut off in the middle, a member of the wrong type and a list with an
    // unacceptable entry. Each gets its own numbered key, so that an earlier copy is not
    // overwritten.
    const std::pair<const char*, const char*> damages[] = {
        {R"({"gold":12,"Ene)", "TowerStructureProfile.damaged"},
        {R"({"NotificationDailyID":4,"gold":12,"Blocks":7})", "TowerStructureProfile.damaged2"},
        {R"({"gold":12,"WeaponForThisLevel":[0,1,40]})", "TowerStructureProfile.damaged3"},
    };
    for (const auto& [text, keptAs] : damages) {
        logged.clear();
        LaunchWith("TowerStructureProfile", text);
        EXPECT_EQ(store->Get<TowerStructureProfile>()->Gold(), 0);
        // In the second sample this member is read as 4 before Blocks fails, so a 0 here proves
        // that a half-read profile is dropped whole.
        EXPECT_EQ(store->Get<TowerStructureProfile>()->NotificationDailyID, 0);
        EXPECT_EQ(store->Get<LevelProfile>()->GetCurrentWorldType(), WorldType::Monks);
        // The second launch must not report damage again; together the two launches log exactly
        // one message.
        Launch();
        EXPECT_EQ(preferences.GetString(keptAs), text);
        EXPECT_THAT(logged, testing::Contains(HasSubstr("is damaged")).Times(1));
    }
}

TEST_F(Profiles, TheOlderEnergyTimeMigratesOnlyWhenItIsARealDate) {
    struct Case {
        const char* text;
        std::int64_t time;
        bool isWrittenBack;
    };
    // March 1, 2024, 12:00 UTC is 1,709,294,400 seconds after the Unix epoch, hence the first
    // result. April 31 does not exist, and month 257 would turn into January if it were narrowed
    // to one byte. The large number is the first millisecond of the year 10000 and is reset to 0.
    // Where both members are present, the newer one wins.
    const Case cases[] = {
        {R"({"LastTimeAddedEnergy":{"year":2024,"month":3,"day":1,"hour":12}})", 1'709'294'400'000, true},
        {R"({"LastTimeAddedEnergy":{"year":2024,"month":4,"day":31}})", 0, false},
        {R"({"LastTimeAddedEnergy":{"year":2024,"month":257,"day":1}})", 0, false},
        {R"({"LastTimeAddedEnergy":"yesterday"})", 0, false},
        {R"({"lastTimeAddedEnergyUnixMilliseconds":253402300800000})", 0, true},
        {R"({"lastTimeAddedEnergyUnixMilliseconds":5,"LastTimeAddedEnergy":{"year":2024,"month":3,"day":1}})", 5,
         false},
    };
    for (const auto& [text, time, isWrittenBack] : cases) {
        SCOPED_TRACE(text);
        LaunchWith("TowerStructureProfile", text);
        EXPECT_EQ(store->Get<TowerStructureProfile>()->LastTimeAddedEnergyUnixMilliseconds(), time);
        // Any difference from the planted text means that the launch stored the profile again;
        // rejected dates leave the text as it was.
        EXPECT_EQ(preferences.GetString("TowerStructureProfile") != text, isWrittenBack);
    }
}

TEST_F(Profiles, OnlyANewLevelIsAnnouncedAndItsOwnEventComesFirst) {
    Launch();
    LevelProfile& level = *store->Get<LevelProfile>();
    std::vector<std::string> heard;
    level.OnChanged.Add(Owner::Forever(), [&] { heard.push_back("changed"); });
    level.OnLevelChanged.Add(Owner::Forever(), [&] { heard.push_back("level"); });
    // The level is already 0, so this raises only the general event. The move to 1 then raises the
    // level's own event before the general one, which gives three entries in all.
    level.SetCurrentLevel(0);
    level.SetCurrentLevel(1);
    EXPECT_THAT(heard, ElementsAre("changed", "level", "changed"));
}

TEST_F(Profiles, AdViewsCountWithinTheirWindowOfTrustedTime) {
    Launch();
    RecordProfile& record = *store->Get<RecordProfile>();
    // Before the first sync there is no trusted time: a view cannot be added, and the count is
    // nullopt, which differs from a known count of 0.
    EXPECT_FALSE(record.TryAddNowForCommonChest());
    EXPECT_EQ(record.TryGetTodayCommonChestCountAndCleanup(), std::nullopt);
    EXPECT_EQ(record.GetTodayCommonChestNumber(), 0);

    device.clock->Advance(6h + 59min);  // 15:59
    Sync();
    EXPECT_EQ(record.GetTodayCommonChestRemindTime(), 0);
    ASSERT_TRUE(record.TryAddNowForCommonChest());
    EXPECT_EQ(record.TryGetTodayCommonChestCountAndCleanup(), 1);
    EXPECT_EQ(record.TryGetTodayGemBundleCountAndCleanup(), 0);
    // The window ends within the two minutes that follow, so what is left is about 59 seconds.
    // Before the view was added, the result was 0.
    EXPECT_NEAR(record.GetTodayCommonChestRemindTime(), 59, 1);
    EXPECT_EQ(record.GetTodayCommonChestNumber(), 2);

    device.clock->Advance(2min);
    EXPECT_EQ(record.TryGetTodayCommonChestCountAndCleanup(), 0);
    // The number rises from 2 to 3 because the window has changed, although no view was added and
    // the count is back at 0.
    EXPECT_EQ(record.GetTodayCommonChestNumber(), 3);
}

TEST(TowerFields, MatchIgnoringCaseAndAMultipliedStatStartsFromOne) {
    TowerFieldCollection stats;
    stats.SetValue("HP", 1, 0);
    // This replaces the field set as HP instead of adding a second one, and the value becomes 10 *
    // (1 + 0.5) = 15.
    stats.SetValue("hp", 10, 0.5f);
    // The field does not exist yet. A multiplied one starts from 1 and gives 1.25, while an added
    // one starts from 0; reading 2.75 as an integer drops the fraction.
    stats.AddToField("Rate", 0.25f, true);
    stats.AddToField("Gold", 2.75f, false);
    EXPECT_EQ(stats.TryGetValue("Hp"), 15);
    EXPECT_EQ(stats.TryGetValue("rate"), 1.25f);
    EXPECT_EQ(stats.TryGetInt("Gold"), 2);
    EXPECT_EQ(stats.TryGetValue("Range"), std::nullopt);
}

}  // namespace
}  // namespace pellowin
