/*
 * Checks the hero screen from the player's side: the item list, the equip popup, the showcase,
 * slot upgrades and the backpack popup. A test first calls Open, which fills the inventory in
 * HeroProfile and then taps its way to the screen. From there it acts through scripted taps or by
 * changing the profile, and reads the outcome from the live objects through ListedIds and TextAt.
 * The profile is the state that test and interface share, so several tests change it and then look
 * at what the screen made of it.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/hero/hero_item_button.h"
#include "game/ui/menus/hero/hero_show_case_controller.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;

class HeroScreenTest : public GameTest {
protected:
    // The inventory is assigned directly, without StateHasChanged, so it has to be in place before
    // the tap that opens the hero screen.
    void Open(std::vector<int> inventory) {
        Play("given tutorial-done\nwait-for screen BattleScreen");
        Profile<HeroProfile>().inventoryItemIDs = std::move(inventory);
        Play("tap Footer/Hero\nwait-for screen HeroScreen\nwait 0.2");
    }

    // Gives the ids in the order of the cells in the object tree, with one entry for each copy.
    // The Inventory object must be active.
    static std::vector<int> ListedIds() {
        std::vector<int> ids;
        for (const auto* cell : FindActive("Inventory")->GetAllInChildren<HeroItemButton>()) ids.push_back(cell->Id());
        return ids;
    }

    static std::string TextAt(std::string_view path) { return FindActive(path)->Require<Text>().GetText(); }
};

TEST_F(HeroScreenTest, ListsEveryCopyByQualityOrByType) {
    Open({57, 4, 22, 57, 12, 999});
    // Id 999 is in the inventory but in neither list, while both copies of 57 are. The second
    // order is not the first one reversed: 12 stands before 4 in both.
    EXPECT_THAT(ListedIds(), ElementsAre(12, 4, 22, 57, 57));
    Play("tap SortButton");
    EXPECT_THAT(ListedIds(), ElementsAre(57, 57, 22, 12, 4));
}

TEST_F(HeroScreenTest, TheInventoryStaysAsItWasLeftUntilASpotlightNeedsItsTop) {
    std::vector<int> inventory(100, 4);
    inventory.push_back(57);
    Open(inventory);
    // Looked up anew at each use, so no reference is kept while the list changes.
    const auto list = [] { return &FindActive("Inventory")->Require<ScrollView>(); };
    Play("tap SortButton");
    list()->SetOffset(1000);
    // One step lets the new offset take effect before the centre of the list is tapped.
    tester.Step();
    tester.Tap(CenterOf("Inventory"));
    Play("tap RecycleButton\nwait 0.5");
    // Of 101 items 100 remain and 57 is still first, so the recycled item was one of the many 4s
    // in the middle of the list.
    EXPECT_EQ(ListedIds().size(), 100u);
    EXPECT_EQ(ListedIds().front(), 57);
    EXPECT_NEAR(list()->Offset(), 1000, 1);

    // At an offset of 1000 the first cell lies above the visible part. The spotlight has to scroll
    // it into view, or the tap could not reach it.
    Service<IScreenManager>().ShowSpotLight(*FindActive("Content/Cell"), {}, false, true);
    Play("tap Content/Cell\nwait-for popup HeroSlotEquipPopUp");
}

TEST_F(HeroScreenTest, MarksOnlyAnItemThatIsBetterOrWorse) {
    Open({21, 22});
    // With nothing equipped the first item is better. Once it is equipped, the item that remains
    // is worse.
    Play("tap Content/Cell\nwait-for object Better\ntap EquipButton\ntap Content/Cell\nwait-for object Worse");
    EXPECT_FALSE(FindActive("Better"));

    // The inventory now holds the same item as the slot, so both stat values agree and neither
    // mark may show.
    Profile<HeroProfile>().inventoryItemIDs = {22};
    Play("tap Close\ntap Content/Cell\nwait 0.5");
    EXPECT_EQ(TextAt("Current/Stat/Value"), TextAt("New/Stat/Value"));
    EXPECT_FALSE(FindActive("Better") || FindActive("Worse"));
}

TEST_F(HeroScreenTest, AnEquipPopupClosedByTheGameHearsNoMoreOfTheHero) {
    Open({21, 22});
    Play("tap Content/Cell\nwait-for object Better");
    Service<IScreenManager>().CloseCurrentPopup();
    Play("wait 0.2");
    Profile<HeroProfile>().SetDust(7);
    // Announces the change to whoever still listens. A closed popup that had stayed subscribed
    // would be called here; opening a new one afterwards shows that the screen still works.
    Profile<HeroProfile>().StateHasChanged();
    Play("wait 0.2\ntap Content/Cell\nwait-for object Better");
}

TEST_F(HeroScreenTest, OnlyTheLiveShowcaseWakesTheRunCamera) {
    Open({36});
    Play("tap Content/Cell\ntap EquipButton\nwait 0.5");
    EXPECT_FALSE(Camera::Main());
    const Object* grip = HeroShowCaseController::Instance()->GetObject().FindDescendant("Grip");
    // ASSERT stops the test here if the grip is empty, because the next line dereferences what it
    // finds below it. A single child also means that no earlier gun was left in the hand.
    ASSERT_EQ(grip->Children().size(), 1u);
    EXPECT_EQ(grip->GetInChildren<SpriteRenderer>()->sprite->name, "hero/guns/sniper-grade-4");
    EXPECT_EQ(FindActive("HeroWeaponSlot/Item/Icon")->Require<Image>().GetSprite()->name, "hero/guns/sniper-icon-4");

    Play("tap Footer/Battle\nwait-for screen BattleScreen\nwait 0.1");
    EXPECT_TRUE(Camera::Main());
    EXPECT_FALSE(HeroShowCaseController::Instance());
}

TEST_F(HeroScreenTest, ASlotLevelStrengthensTheNextRun) {
    Open({});
    // Read before the upgrade. The dust pays for the level, and the value compared at the end is
    // the one found in TowerStructureProfile once the run has begun.
    const float before = Service<IHeroService>().GetHeroHPStat();
    Profile<HeroProfile>().SetDust(1'000'000);
    Play("tap HeroArmorSlot\ntap LevelUpButton\ntap Close\ntap Footer/Battle\ntap PlayButton\nwait 1");
    EXPECT_GT(Profile<TowerStructureProfile>().HeroData.TryGetValue("HP"), before);
}

TEST_F(HeroScreenTest, ThreeHundredItemsAndMillionsFitAndScroll) {
    std::vector<int> inventory;
    for (int i = 0; i < 300; ++i) inventory.push_back(1 + i % 36);
    Open(inventory);
    Profile<HeroProfile>().SetDust(987'654'321);
    Profile<HeroProfile>().SetDesign(12'345'678);
    Play("tap HeroHeadSlot\nwait 0.5\ncheck-texts\ntap Close\nwait 0.2\ncheck-texts");
    // The list has a cell for each item, visible or not, so the count can be compared directly.
    EXPECT_EQ(ListedIds().size(), 300u);

    Play("repeat 30 drag Inventory SortButton 0.1\nwait 2");
    // Position 0 is the bottom end. The two seconds after the drags let the list come to rest
    // first.
    EXPECT_NEAR(FindActive("Inventory")->Require<ScrollView>().NormalizedPosition(), 0, 0.001);
    Play("tap MergeButton\nwait-for object ContinueButton\ntap ContinueButton");
    // How many items a merge uses up is left open: the test only asks that list and profile agree.
    EXPECT_EQ(ListedIds().size(), Profile<HeroProfile>().inventoryItemIDs.size());
}

TEST_F(HeroScreenTest, TheBackpackKeepsWhatFitsAndAnswersOnce) {
    Open({});
    // The backpack holds 300. Of 1500 coins it keeps 300 and leaves 1,200; 100 coins fit entirely,
    // so 0 are left.
    for (const auto& [coins, left, kept] : {std::tuple(1500, "1,200", "300"), std::tuple(100, "0", "100")}) {
        int answers = 0;
        // The callback writes to a local of this round, so the popup has to answer before the
        // round ends. The counter shows that it does so exactly once.
        Service<IScreenManager>().ShowPopup("BackpackPopup", FindActive("Inventory"),
                                            [&](const std::any&) { ++answers; }, {coins, 300});
        Play("wait 2\ncheck-texts");
        EXPECT_EQ(TextAt("Gold/Amount"), left);
        EXPECT_EQ(TextAt("Backpack/Amount"), kept);
        Play("tap ClaimButton\nwait 0.2");
        EXPECT_EQ(answers, 1);
    }
}

}  // namespace
}  // namespace pellowin
