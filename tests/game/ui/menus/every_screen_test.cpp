/*
 * Walks the interface in each pairing of two languages and three window sizes and looks for faulty
 * texts at each stop. A stop is made by Visit, which plays scripted taps, waits until Frontmost
 * gives the wanted name, checks the texts and records the name. The tours chain such stops, and a
 * step starts from what the one before left open, so their order matters. One test runs them for a
 * player with almost nothing and one with huge numbers; the second ends by holding the recorded
 * names against the catalogues of screens and popups.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/strings.h"
#include "game/contracts/i_game_service.h"
#include "game/data/enums.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using Edition = std::tuple<Language, WindowSize>;

/// A tour of the whole interface, which checks the texts at each stop.
class EveryScreen : public GameTest, public testing::WithParamInterface<Edition> {
protected:
    EveryScreen() {
        const auto& [language, size] = GetParam();
        tester.Settings().size = size;
        tester.Given("SettingProfile", fmt::format(R"({{"language":{}}})", static_cast<int>(language)));
        Play("given tutorial-done");
    }

    /// Plays `way`, which must lead to the screen or popup with that name in the catalogue.
    void Visit(std::string_view name, std::string way = {}) {
        SCOPED_TRACE(name);
        Play(std::move(way));
        // The wait ignores case, but the name is stored as the caller wrote it and
        // ExpectAllVisited compares exactly, so callers must spell it as the catalogue does.
        tester.WaitUntil([&] { return EqualsIgnoringCase(Frontmost(), name); }, name);
        tester.Wait(1);
        EXPECT_THAT(TextFaults(), testing::IsEmpty());
        visited.emplace_back(name);
    }

    /// For what a player meets only by chance, or for a moment.
    void Summon(std::string_view popup, PopupParameters parameters = {}) {
        // The popup is requested here, so Visit gets no way to play and only waits and checks. It
        // must be closed afterwards, or Frontmost would go on naming it at the next stop.
        Service<IScreenManager>().ShowPopup(popup, {}, {}, std::move(parameters));
        Visit(popup);
        Service<IScreenManager>().CloseCurrentPopup();
    }

    // An open popup wins over the screen beneath it, so a Visit to a screen also waits until no
    // popup is left.
    std::string Frontmost() {
        const IScreenManager& screens = Service<IScreenManager>();
        if (const auto* popup = screens.ScreenCanvas().GetInChildren<Popup>())
            return std::string(popup->GetObject().Name());
        return std::string(screens.CurrentScreen()->Name());
    }

    /// From the preparation screen and back to it.
    void TourTheMenus() {
        Visit("BattleScreen");
        Visit("LevelScreen", "tap LevelButton");
        // Each way first leaves the previous stop: here BackButton leaves LevelScreen before the
        // settings are opened.
        Visit("SettingMenuPopUp", "tap BackButton\ntap SettingsButton");
        Visit("RateUs", "tap Paper/RateUs");
        Visit("ShopScreen", "tap Cancel\ntap Footer/Shop");
        // The shop's tabs share one screen name, so this wait is met at once. The second that
        // Visit waits afterwards is what lets the tapped tab appear before its texts are checked.
        Visit("ShopScreen", "tap TopUpButton");
        Visit("ShopScreen", "tap GemsButton");
        Visit("HeroScreen", "tap Footer/Hero");
        for (const char* slot : {"Weapon", "Grenade", "Head", "Armor"}) {
            Visit("HeroSlotUpgradePopUp", fmt::format("tap Hero{}Slot", slot));
            Play("tap Close");
        }
        Visit("HeroBackpackUpgradePopUp", "tap BackpackButton");
        Visit("WeaponScreen", "tap Close\ntap Footer/Weapon");
        for (const char* weapon : {"Saw", "FlameThrower", "MachineGun", "Shocker", "Laser", "Rocket"}) {
            // A new player may lack the button for a weapon, and skipping it lets the same tour
            // serve both tests.
            if (!FindActive(fmt::format("{}/Open", weapon))) continue;
            Visit("WeaponUpgradePopUp", fmt::format("tap {}/Open", weapon));
            // The lookup at the top of the loop does not wait for a button, so the pause gives the
            // closing popup time to go.
            Play("tap Close\nwait 0.2");
        }
        Visit("TowerScreen", "tap Footer/Tower");
        Visit("BlocksPopup", "tap InfoButton");
        Visit("BattleScreen", "tap Close\ntap Footer/Battle");
    }

    // Starts and ends on BattleScreen. The coins are set before the pause, so the popups that
    // follow are checked with that amount in the game.
    void TourALostRun(int coins) {
        Visit("InGameScreen", "tap PlayButton");
        Service<IGameService>().SetInGameCoin(coins);
        Visit("PauseMenuPopUp", "tap PauseButton");
        Visit("EndGamePopup", "tap LeaveButton");
        Visit("BattleScreen", "tap CollectButton");
    }

    void ExpectAllVisited(const auto& catalogue) const {
        // The predicate accepts each entry, so the whole catalogue is compared. EXPECT rather than
        // ASSERT lets one run name all the entries that were missed.
        for (const ResourcesAddress* entry : catalogue.Where([](const ResourcesAddress&) { return true; })) {
            EXPECT_THAT(visited, testing::Contains(entry->Name));
        }
    }

    std::vector<std::string> visited;
};

TEST_P(EveryScreen, FitsANewPlayerWhoHasNothing) {
    // One unit of energy is enough for the lost run below but not for a second, which is how the
    // next tap on PlayButton brings up NoEnergyPopup.
    Play(R"(given TowerStructureProfile {"Energy":1})");
    TourTheMenus();
    TourALostRun(1);
    Visit("NoEnergyPopup", "tap PlayButton");
    Summon("RewardPopup");
    Summon("ChestRewardPopup");
    Summon("BackpackPopup", {0, 0});
}

TEST_P(EveryScreen, FitsAVeteranWhoHasMillions) {
    std::vector<int> inventory;
    // Gives ids 1 to 36 in turn. As 300 is 8 times 36 plus 12, ids 1 to 12 occur nine times and
    // the others eight, so there are duplicates to merge.
    for (int i = 0; i < 300; ++i) inventory.push_back(1 + i % 36);
    // Doubled braces come out of fmt as single ones, and the joined ids fill the one real
    // placeholder.
    tester.Given("HeroProfile", fmt::format(R"({{"inventoryItemIDs":[{}],"gems":98765432,"dust":98765432,
        "design":98765432,"backpackSlot":{{"Level":60}},"weaponSlot":{{"Level":120,"itemID":36}},
        "armorSlot":{{"Level":120,"itemID":4}},"headSlot":{{"Level":120,"itemID":12}}}})",
                                            fmt::join(inventory, ",")));
    tester.Given("WeaponProfile", R"({"gears":98765432,"SawWeapon":{"Level":40},"Chips":[{"Count":98765432}]})");
    tester.Given("LevelProfile", R"({"currentLevelID":498,"xp":98765432})");
    tester.Given("TowerProfile", R"({"runes":98765432,"level":25,"blocks":7,"hp":12.345,"def":0.755})");
    tester.Given("RecordProfile", R"({"isReachBoss":true})");
    tester.Given("TowerStructureProfile",
                 R"({"gold":1987654321,"Energy":12345,"PowerData":{"Level":60,"Rate":12.34},"Blocks":[
        {"Level":3,"WeaponData":{"WeaponName":0,"Level":5}},
        {"Level":4,"PerkID":1,"WeaponData":{"WeaponName":2,"Level":24,"PerkList":[101,102,101,102]}},
        {"WeaponData":{"WeaponName":1,"Level":4}},{"WeaponData":{"WeaponName":3}},
        {"WeaponData":{"WeaponName":4}},{"WeaponData":{"WeaponName":5}}]})");

    Visit("BattleScreen");
    Visit("WeaponRandomPopUp", "tap BuyBlockButton\nwait 3");
    Visit("SelectBlockPerkPopup", "tap LeaveButton\ntap BlockUpgradeButton");
    Visit("SelectWeaponPerkPopup", "tap Card1\ntap WeaponUpgradeButton");
    // Picking a card closes the last perk popup. Without this the tour's first stop, BattleScreen,
    // would not be reached, because Frontmost prefers a popup.
    Play("tap Card1");
    TourTheMenus();
    Visit("ChestRewardPopup", "tap Footer/Shop\ntap LegendaryChest/BuyTenButton\nwait 4");
    Visit("HeroSlotEquipPopUp", "tap ContinueButton\ntap Footer/Hero\ntap Content/Cell");
    Visit("RewardPopup", "tap Close\ntap MergeButton\nwait-for object ContinueButton");
    Play("tap ContinueButton\ntap Footer/Battle");
    TourALostRun(98'765'432);
    // The parameters are the coins and what the backpack holds. With these, 1,888,888,889 coins
    // are left over, a ten-digit number for the layout to fit.
    Summon("BackpackPopup", {1'987'654'321, 98'765'432});
    for (const char* popup : {"NoEnergyPopup", "BossStagePopUp", "BossCinematic", "LoadingSpinnerPopup"}) Summon(popup);

    // Only this test can ask for completeness: the new player is not led to popups such as
    // WeaponRandomPopUp. GoogleTest builds a new fixture for each test, so names recorded by the
    // other one do not count here.
    ExpectAllVisited(Service<IResourceManager>().Screens());
    ExpectAllVisited(Service<IResourceManager>().Popups());
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the size is written like 540x960.
std::string NameOfEdition(const testing::TestParamInfo<Edition>& info) {
    const auto& [language, size] = info.param;
    return fmt::format("{}{}x{}", NameOf(language), size.width, size.height);
}

// Two languages times three sizes make six editions, and each test runs in all of them. The shapes
// are 9:16, a taller 3:7 and a wider 3:4.
INSTANTIATE_TEST_SUITE_P(, EveryScreen,
                         testing::Combine(testing::Values(Language::Persian, Language::English),
                                          testing::Values(WindowSize{540, 960}, WindowSize{540, 1260},
                                                          WindowSize{720, 960})),
                         NameOfEdition);

}  // namespace
}  // namespace pellowin
