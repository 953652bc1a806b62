/*
 * Prepares a tester's stored profiles for one of the starting saves. Give seeds a random generator
 * from the tester's settings and passes it to the routine for the chosen save, which writes
 * profiles as JSON. The same seed thus gives the same save, as long as the draws keep their order.
 */
#include "campaigns/starting_save.h"

#include "core/json.h"
#include "playtest/playtester.h"
#include "playtest/profile_query.h"

namespace pellowin {
namespace {

void GiveLevel(Playtester& tester, int level) {
    tester.Given("LevelProfile", fmt::format(R"({{"currentLevelID":{}}})", level));
}

void GiveRiches(Playtester& tester, Rng& rng) {
    constexpr int kLevels = 10;
    GiveLevel(tester, rng.Range(0, kLevels));
    tester.Given("TutorialProfile", FinishedTutorialJson());
    tester.Given("TowerStructureProfile", R"({"gold":100000,"Energy":60})");
    tester.Given("TowerProfile", R"({"runes":400})");
    tester.Given("HeroProfile", R"({"design":5000,"dust":5000,"gems":20000,"silverKey":12,"goldKey":12,)"
                                R"("legendaryKey":12,"backpackSlot":{"Level":30}})");
    tester.Given("WeaponProfile", R"({"gears":400,"Chips":[{"ChipType":0,"Count":50},{"ChipType":1,"Count":50},)"
                                  R"({"ChipType":2,"Count":50},{"ChipType":3,"Count":50},{"ChipType":4,"Count":50},)"
                                  R"({"ChipType":5,"Count":50},{"ChipType":6},{"ChipType":7},{"ChipType":8}]})");
}

/// The first few lessons are done, and the others can be afforded.
void GiveUnfinishedTutorial(Playtester& tester, Rng& rng) {
    constexpr int kLevelsWithLessons = 4;
    DataNode tutorial = ParseJson(FinishedTutorialJson());
    // This refers into the tutorial's own tree, so cutting the list changes what is printed below.
    // It relies on the list of lessons being the first child.
    std::vector<DataNode>& done = tutorial.children.front().children;
    // The upper bound is the present size, so this only shortens the list. The earliest lessons
    // stay, and at least one of them.
    done.resize(rng.Range(1, static_cast<int>(done.size())));
    tester.Given("TutorialProfile", PrintJson(tutorial));
    GiveLevel(tester, rng.Range(0, kLevelsWithLessons));
    tester.Given("TowerStructureProfile", R"({"gold":3000})");
    tester.Given("TowerProfile", R"({"runes":30})");
    tester.Given("HeroProfile", R"({"gems":400,"inventoryItemIDs":[9,9,9,2]})");
}

}  // namespace

void Give(Playtester& tester, StartingSave save) {
    Rng rng(tester.Settings().seed);
    // Fresh matches neither line and leaves the tester's profiles as they are.
    if (save == StartingSave::Rich) GiveRiches(tester, rng);
    if (save == StartingSave::MidTutorial) GiveUnfinishedTutorial(tester, rng);
}

}  // namespace pellowin
