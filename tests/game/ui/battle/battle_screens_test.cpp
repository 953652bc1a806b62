/*
 * Checks the battle screens as the player meets them: the tower's rows and cards before a run, the
 * display during one, and the popups around it. The tests store profiles, open the battle screen
 * and mix scripted taps with direct calls to the services. They then measure rectangles, fill
 * amounts, the time scale or the profiles. Tests that write to a profile directly announce it with
 * `StateHasChanged` where the screen has to follow.
 */
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/text/typeface.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/contracts/i_chest_service.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_localization_manager.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/balance/reward_item_data.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/run/tower/tower_block_controller.h"
#include "game/ui/battle/hud/ability_ui.h"
#include "game/ui/battle/prepare/tower_block_drag_handler.h"
#include "game/ui/battle/prepare/tower_floor_ui.h"
#include "game/ui/battle/prepare/upgrade_buttons.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

/// Where the letters of `text` and their outline are inked, in the space of `frame`: the covered part of each glyph's
/// picture, which may reach beyond the box that the text was fitted to.
Rect InkOf(Text& text, const Object& frame) {
    // Glyphs are measured at this fixed size whatever the window, so the precision is a hundredth
    // of an em.
    constexpr int kPixelsPerEm = 100;
    // Half of full coverage: the faint rim left by smoothing does not count as ink.
    constexpr std::uint8_t kInked = 128;
    const TextLayout& layout = text.Layout();
    // Goes from the text's own space to the world and from there into the frame's space, so the
    // result can be compared with the frame's own rectangle.
    const Matrix toFrame = frame.LocalToWorld().Inverse() * text.GetObject().LocalToWorld();
    const Vec2 boxCorner = text.GetRect().LaidOutRect().min;
    std::optional<Rect> ink;
    for (const TextLayout::Mark& mark : layout.Marks()) {
        // The outline is part of the picture, so a thick one widens the ink that is found.
        const GlyphImage& image = Shared<Typeface>().Image(mark.font, mark.glyph, kPixelsPerEm, text.style.outline);
        const Stencil& stencil = image.stencil;
        for (int row = 0; row < stencil.height; ++row) {
            for (int column = 0; column < stencil.width; ++column) {
                if (stencil.coverage[static_cast<std::size_t>(row * stencil.width + column)] < kInked) continue;
                // Stencil rows count from the top while y runs upwards. In a stencil 10 high, row
                // 0 lands at y 9.
                const Vec2 pixel{static_cast<float>(column), static_cast<float>(stencil.height - 1 - row)};
                const Vec2 corner = image.bounds.min + pixel / kPixelsPerEm;
                // Glyph bounds are in ems, so they are scaled by the fitted font size. At size 20,
                // a pixel 50 columns in lies 10 units to the right of the picture's edge.
                const Vec2 local = boxCorner + mark.position + corner * layout.FontSize();
                const Vec2 size = Vec2{1, 1} / kPixelsPerEm * layout.FontSize();
                const Rect inFrame = toFrame.ApplyToRect({local, local + size});
                ink = ink ? ink->Union(inFrame) : inFrame;
            }
        }
    }
    // Text without ink gives an empty rectangle, which callers must rule out before they compare
    // edges.
    return ink.value_or(Rect{});
}

// Opens the battle screen with the tutorial out of the way, so that no spotlight blocks the taps.
class BattleScreens : public GameTest {
protected:
    /// `blocks` is the stored list.
    void Open(std::string_view blocks = "[]", int gold = 0) {
        // Doubled braces come out as single ones in the JSON; the two plain pairs take the gold
        // and the block list, in that order.
        Play(fmt::format(R"(given tutorial-done
                            given TowerStructureProfile {{"gold":{},"Blocks":{}}}
                            wait-for screen BattleScreen)",
                         gold, blocks));
    }

    void StartRun(std::string_view blocks = "[]") {
        Open(blocks);
        Play("tap PlayButton\nwait 1");
    }

    // Searches the scene afresh at each call. The tests fetch again after a change of blocks or
    // window and do not hold on to old pointers.
    template <class T>
    static std::vector<T*> All() {
        return Scene::Current().Root().GetAllInChildren<T>();
    }

    // The path must exist, since the result is dereferenced at once. Use `FindActive` to ask
    // whether something is there.
    Object& OnScreen(std::string_view path) {
        return *Service<IScreenManager>().CurrentScreen()->GetObject().FindChild(path);
    }
    float FillOf(std::string_view path) { return OnScreen(path).Require<Image>().FillAmount(); }
};

TEST_F(BattleScreens, RowsSitBesideTheirBlocksAtEveryShapeAndHeight) {
    constexpr int kTallest = 6;
    Open("[{},{},{},{},{},{}]");
    for (int height = kTallest; height > 0; --height) {
        // Blocks are taken off one by one. When `height` is 5 there are still six, so 5 is the
        // zero-based place of the last.
        if (height < kTallest) Service<ITowerStructureService>().RemoveBlock(height);
        for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 960}}) {
            Shared<Display>().SetWindowSize(RoundToInt(window.x), RoundToInt(window.y));
            // Rows and camera get time to settle after the block or the window has changed.
            Play("wait 3");
            const auto rows = All<TowerFloorUI>();
            const auto blocks = All<TowerBlockController>();
            // Both counts must match before the loop, which pairs row and block by their index.
            ASSERT_EQ(rows.size(), height);
            ASSERT_EQ(blocks.size(), height);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(fmt::format("row {} of {} at {}x{}", i, height, window.x, window.y));
                const Vec2 block = Camera::Main()->WorldToScreenPoint(blocks.at(i)->GetObject().Position()).XY();
                const Rect row = RectTransform::Of(rows[i]->GetObject()).ScreenRect();
                // Compared in window pixels, with 4 allowed for rounding and the different ways in
                // which the two are placed.
                EXPECT_NEAR(row.Center().y, block.y, 4);
                EXPECT_LE(row.max.x, window.x);
                // The handle has to cover the block's picture, so that a finger put on the block
                // itself can drag it.
                EXPECT_TRUE(
                    RectTransform::Of(rows[i]->TowerBlockDragHandler->GetObject()).ScreenRect().Contains(block));
            }
        }
    }
}

TEST_F(BattleScreens, BlockLevelsStayClearOfTheirCardsEdgesAtEveryShapeInBothLanguages) {
    // The card's outline and a strip of paper, as far in as its block picture and its bar stand.
    constexpr float kMargin = 16;
    constexpr int kMostBlocks = 5;
    Play(fmt::format(R"(given TowerProfile {{"blocks":{}}})", kMostBlocks));
    // Every level that shows a number; the top one shows a crown instead.
    Open(R"([{"Level":0},{"Level":1},{"Level":2},{"Level":3},{"Level":3}])");
    // The list shrinks from its end, so the low levels are measured in tall and in short towers
    // alike.
    for (int height = kMostBlocks; height > 0; --height) {
        if (height < kMostBlocks) Service<ITowerStructureService>().RemoveBlock(height);
        for (const Language language : {Language::Persian, Language::English}) {
            Service<ILocalizationManager>().SetLanguage(language);
            // The labels are checked only after the screen has been refreshed in the new language.
            Service<IScreenManager>().RefreshCurrentScreen();
            for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{768, 1024}}) {
                Shared<Display>().SetWindowSize(RoundToInt(window.x), RoundToInt(window.y));
                Play("wait 3");
                const auto cards = All<BlockUpgradeButton>();
                ASSERT_EQ(cards.size(), height);
                for (BlockUpgradeButton* card : cards) {
                    Text& label = card->GetObject().FindChild("State/Level")->Require<Text>();
                    SCOPED_TRACE(
                        fmt::format("\"{}\" among {} at {}x{}", label.ShownText(), height, window.x, window.y));
                    // The margin is taken in the card's own units, the same space in which `InkOf`
                    // reports, so the check does not depend on the window's scale.
                    const Rect inside = Insets{kMargin, kMargin, kMargin, kMargin}.Shrink(
                        RectTransform::Of(card->GetObject()).LaidOutRect());
                    const Rect ink = InkOf(label, card->GetObject());
                    // A label that drew nothing would make the four comparisons below meaningless.
                    ASSERT_FALSE(ink.IsEmpty());
                    EXPECT_GE(ink.min.x, inside.min.x);
                    EXPECT_LE(ink.max.x, inside.max.x);
                    EXPECT_GE(ink.min.y, inside.min.y);
                    EXPECT_LE(ink.max.y, inside.max.y);
                }
            }
        }
    }
}

TEST_F(BattleScreens, UpgradeButtonsChooseTheirLook) {
    using enum UpgradeButton::State;
    // One case drives both buttons, because block and weapon levels are chosen to lead to the same
    // look.
    struct Case {
        int blockLevel;
        int weaponLevel;
        int gold;
        UpgradeButton::State state;
    };
    constexpr int kRich = 1000000;
    Open(R"([{"WeaponData":{"WeaponName":2}}])");
    TowerStructureProfile& structure = Profile<TowerStructureProfile>();
    // Levels decide the kind of button and gold decides whether it is enabled. Block level 3 and
    // weapon levels 5 and 23 are due for an evolution, while 4 and 6 are ordinary. At block level
    // 4 and weapon level 24 the maximum shows even without gold.
    for (const Case& test : {Case{2, 6, kRich, Normal}, Case{0, 4, 0, Disabled}, Case{3, 23, kRich, Evo},
                             Case{3, 5, 0, EvoDisabled}, Case{4, 24, 0, MaxLevel}}) {
        structure.Blocks[0]->Level = test.blockLevel;
        structure.Blocks[0]->WeaponData.Level = test.weaponLevel;
        structure.SetGold(test.gold);
        // Levels are written straight into the profile, so the buttons learn of them only through
        // this call.
        structure.StateHasChanged();
        EXPECT_EQ(All<BlockUpgradeButton>().at(0)->GetState(), test.state);
        EXPECT_EQ(All<WeaponUpgradeButton>().at(0)->GetState(), test.state);
    }
}

TEST_F(BattleScreens, AScreenChangeDropsTheDraggedBlockWhereItIs) {
    Open(R"([{"Level":0},{"Level":1}])");
    Play("wait 1");
    TowerBlockDragHandler& handle = *All<TowerBlockDragHandler>().at(0);
    Pointer finger;
    finger.position = finger.pressPosition = handle.GetObject().Position().XY();
    handle.OnBeginDrag(finger);
    finger.position.y += 200;
    // The drag is left open on purpose: no end of it is ever reported, and the change of screen
    // has to finish it.
    handle.OnDrag(finger);

    Play("tap Footer/Tower\nwait-for screen TowerScreen\nwait-for gone DraggedBlock within 0.1");
    // The flag is shared by all handles; left set, it would outlive the screen on which the drag
    // began.
    EXPECT_FALSE(TowerBlockDragHandler::IsDragging());
    // Level 1 now comes first, so the order reached by the drag is kept and not undone.
    Play("expect TowerStructureProfile.Blocks.0.Level == 1");
}

TEST_F(BattleScreens, TheSkipOfferNeedsItsPriceAndLapses) {
    Play(R"(given RecordProfile {"isReachBoss":true})");
    Open();
    Profile<TowerStructureProfile>().Energy = 4;
    // Waiting within 0 demands that the button be there at that moment. The offer must therefore
    // stand at 4.5 seconds and be gone by about 5.5.
    Play(R"(tap PlayButton
            wait 4.5
            wait-for object SkipButton within 0
            wait-for gone SkipButton within 1)");
    // Energy is not set again before the second run, which has to begin without the offer.
    Service<IGameService>().SetInGameCoin(1);
    Play("tap PauseButton\ntap LeaveButton\ntap CollectButton\ntap PlayButton\nwait-for screen InGameScreen");
    EXPECT_FALSE(FindActive("SkipButton"));
}

TEST_F(BattleScreens, AShortOfferHidesTheMissingSlots) {
    Open("[{}]");
    // Only one weapon is on offer, so exactly one buy button may remain.
    Profile<TowerStructureProfile>().WeaponForThisLevel = {WeaponName::Saw};
    Profile<TowerStructureProfile>().StateHasChanged();
    EXPECT_EQ(All<BuyWeaponButton>().size(), 1);
}

TEST_F(BattleScreens, APerkChoiceOffersALonePerkAndClosesWithoutAny) {
    Open("[{}]");
    // The balance data is read-only to the game, so the cast lets the test shorten the real list
    // in place. `pool` refers to that same list, and the popups opened later see each change.
    auto& pool = const_cast<std::vector<int>&>(Service<ITowerUpgradeData>().GetBlockUpgradeData().StartPerks);
    pool.resize(1);
    // The last argument names the block that receives the perk, here the first.
    Service<IScreenManager>().ShowPopup("SelectBlockPerkPopup", {}, {}, {0});
    Play("wait-for object Card1\nwait-for gone Card2 within 0.1\ntap Card1");
    // Must be read before the pool is emptied below, since it compares with the pool's first
    // entry.
    EXPECT_EQ(Profile<TowerStructureProfile>().Blocks[0]->PerkID, pool[0]);

    // With nothing to choose from, the popup must log it and close by itself, or the player would
    // be stuck in front of no cards.
    pool.clear();
    Service<IScreenManager>().ShowPopup("SelectBlockPerkPopup", {}, {}, {0});
    Play("wait-for log No Perk Exist For Player\nwait-for gone SelectBlockPerkPopup within 1");

    Service<IScreenManager>().ShowPopup("SelectWeaponPerkPopup", {}, {}, {5, WeaponName::Saw});
    Play("wait-for log No Perk Exist For Player\nwait-for gone SelectWeaponPerkPopup within 1");
}

TEST_F(BattleScreens, AbilitiesAndPowerReturnAfterARespawn) {
    StartRun(R"([{"WeaponData":{"WeaponName":2}},{"WeaponData":{"WeaponName":2}},{"Level":4,"PerkID":10}])");
    // Two blocks carry the same weapon and share a single ability button.
    EXPECT_EQ(All<WeaponAbilityUI>().size(), 1);
    Service<IGameService>().GameEnded(EndGameReason::HeroDead);
    // The death first takes the power count and the hero's button away. The count may then take up
    // to 10 seconds to return, and the buttons must follow it promptly.
    Play(R"(wait-for gone Power/Count within 1
            wait-for gone HeroAbility/Button within 1
            wait-for object Power/Count within 10
            wait-for object HeroAbility/Button within 1
            wait-for object WeaponAbility/Button within 1)");
}

TEST_F(BattleScreens, SevenAbilitiesFitSideBySide) {
    StartRun(R"([{"WeaponData":{"WeaponName":0}},{"WeaponData":{"WeaponName":1}},{"WeaponData":{"WeaponName":2}},)"
             R"({"WeaponData":{"WeaponName":3}},{"WeaponData":{"WeaponName":4}},{"WeaponData":{"WeaponName":5}}])");
    const auto buttons = All<AbilityUI>();
    // Six different weapons and the hero's own ability make seven.
    ASSERT_EQ(buttons.size(), 7);
    float edge = 0;
    for (const AbilityUI* button : buttons) {
        const Rect area = RectTransform::Of(button->GetObject()).ScreenRect();
        // `edge` holds the right side of the button before, so neighbours may not even touch. It
        // starts at 0, which also keeps the first button inside the window.
        EXPECT_GT(area.min.x, edge);
        edge = area.max.x;
    }
    EXPECT_LT(edge, Shared<Display>().WindowSize().x);
}

TEST_F(BattleScreens, ProgressOutlivesTheLastCheckpoint) {
    StartRun();
    const float before = FillOf("Progress/Fill");
    // The checkpoints go without telling anyone, which leaves the progress bar with none to
    // measure by.
    for (const auto& checkpoint : Service<ICheckPointRegistry>().Values()) {
        checkpoint->DeadWithoutNotify();
        checkpoint->GetObject().Destroy();
    }
    Play("wait 2");
    EXPECT_GT(FillOf("Progress/Fill"), before);
    // The bar must keep moving yet not leap towards full when no checkpoint is left.
    EXPECT_LT(FillOf("Progress/Fill"), 0.2f);
}

TEST_F(BattleScreens, OnlyChestsStillToBeWonAreMarked) {
    StartRun();
    // The second number is how many chests remain marked: 2 means the second and third, 1 only the
    // third, 0 none. After stage 1 both still stand, stage 2 removes the second, and stage 4
    // removes the last.
    for (const auto& [highestStage, count] : {std::pair(-1, 2), {1, 2}, {2, 1}, {3, 1}, {4, 0}}) {
        Profile<RecordProfile>().SetHighestStageIndexOfLevel(highestStage);
        Profile<RecordProfile>().StateHasChanged();
        EXPECT_FALSE(FindActive("Chest1")) << "the first level has none there";
        EXPECT_EQ(FindActive("Chest2") != nullptr, count == 2) << highestStage;
        EXPECT_EQ(FindActive("Chest3") != nullptr, count >= 1) << highestStage;
    }
}

TEST_F(BattleScreens, TheBossBarTrailsDamageButNotHealing) {
    StartRun();
    Service<IEventBus>().Publish(BusKeys::SetBossVisible, true);
    // At 40 of 100 the front bar drops to 0.4 at once, while the one behind it still stands at 1
    // after a quarter of a second.
    Service<IGameService>().SetBossHp(40, 100);
    Play("wait 0.25");
    EXPECT_FLOAT_EQ(FillOf("BossHealth/Health"), 0.4f);
    EXPECT_FLOAT_EQ(FillOf("BossHealth/Fill"), 1);
    Play("wait 0.5");
    // By 0.75 seconds the bar behind is on its way from 1 to 0.4, and the tolerance allows for the
    // length of a frame.
    EXPECT_NEAR(FillOf("BossHealth/Fill"), 0.65f, 0.05f);
    Service<IGameService>().SetBossHp(90, 100);
    // No time passes after the healing, so the bar behind has to jump to 0.9 and not glide there.
    EXPECT_FLOAT_EQ(FillOf("BossHealth/Fill"), 0.9f);
}

TEST_F(BattleScreens, TimeRestartsHoweverThePausePopupGoes) {
    StartRun();
    Play("tap PauseButton\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);
    // Closes the popup from code, without any of its own buttons, so restarting time cannot depend
    // on a tap.
    Service<IScreenManager>().CloseCurrentPopup();
    Play("wait 0.1");
    EXPECT_EQ(Time::Scale(), 1);

    Play("tap PauseButton\nwait 1");
    Service<IScreenManager>().ShowPopup("BlocksPopup");
    Play("wait-for gone PauseMenuPopUp within 1\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 1) << "a popup that takes the pause popup's place";
    Service<IScreenManager>().CloseCurrentPopup();

    Service<IGameService>().SetInGameCoin(5);
    // Leaving closes the pause popup while the end popup opens, and time must remain stopped
    // across that change.
    Play("tap PauseButton\ntap LeaveButton\nwait-for popup EndGamePopUp\nwait 1");
    EXPECT_EQ(Time::Scale(), 0) << "the pause popup must not restart what its successor stopped";
}

TEST_F(BattleScreens, DoublingNeedsTheWholeAdPaysOnceAndSaturates) {
    Open();
    IGameService& game = Service<IGameService>();
    // The first case doubles plainly from 120 to 240. In the second, 4,000,000,000 would exceed a
    // 32-bit integer, so the result stays at 2,147,483,647.
    for (const auto& [coins, doubled, shown] :
         {std::tuple(120, 240, "240"), {2000000000, INT32_MAX, "2,147,483,647"}}) {
        Play("tap PlayButton\nwait 1");
        // Taken before the run pays out, so that the final check sees only this run's coins added.
        const int gold = Profile<TowerStructureProfile>().Gold();
        game.SetInGameCoin(coins);
        game.GameEnded(EndGameReason::PlayerExit);
        // A skipped advertisement pays nothing and leaves the button in place for the next try.
        Play("ads skip\ntap DoubleButton\nwait 4");
        EXPECT_EQ(game.InGameCoin(), coins);

        // The button has to vanish after the payment, so the same coins cannot be doubled twice.
        Play("ads watch\ntap DoubleButton\nwait-for gone DoubleButton\nwait 2");
        EXPECT_EQ(game.InGameCoin(), doubled);
        EXPECT_EQ(FindActive("Paper/Coins/Amount")->Require<Text>().GetText(), shown);
        Play("tap CollectButton\nwait-for screen BattleScreen");
        // The gold saturates as well: the second round adds the maximum to the 240 from the first,
        // which a plain sum would overflow.
        EXPECT_EQ(Profile<TowerStructureProfile>().Gold(), SaturatingAdd(gold, doubled));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(BattleScreens, QuittingAtTheEndPopupKeepsTheCoins) {
    StartRun();
    Service<IGameService>().SetInGameCoin(70);
    Service<IGameService>().GameEnded(EndGameReason::PlayerExit);
    // The game restarts without a tap on the collect button, so the 70 coins must already be
    // stored while the popup is open.
    Play("wait-for popup EndGamePopUp\nrestart\nexpect TowerStructureProfile.gold == 70");
}

TEST_F(BattleScreens, OnlyAChestOfTheShopCanBeBoughtAgain) {
    Open();
    IChestService& chests = Service<IChestService>();
    // A chest won during a run is not for sale, so its popup must not offer another one.
    chests.TryOpenMultipleMidGame("Common Chest Level1 Stage1", 1);
    Play("wait-for event Chest_Opend\nwait-for gone BuyOneButton within 0.1\ntap ContinueButton");

    // Gems are added one at a time until the chest can just be afforded. That gives exactly its
    // price without writing the price into the test.
    HeroProfile& hero = Profile<HeroProfile>();
    while (!chests.CanOpenChest(ChestIds::kRare)) hero.SetGems(hero.Gems() + 1);
    chests.TryOpenChest(ChestIds::kRare, true);
    Play("wait-for object BuyTenButton/TooCostly\nwait-for gone BuyOneButton/TooCostly within 0.1\ntap BuyOneButton");
    // Zero shows that the purchase took the whole price and that opening the first chest took
    // nothing.
    EXPECT_EQ(hero.Gems(), 0);
    // With no gems left, the same button no longer buys and leads to the gem screen.
    Play("wait-for object BuyOneButton/TooCostly\ntap BuyOneButton\nwait-for event ShowGemScreen");
}

TEST_F(BattleScreens, AStrayRewardIsLeftOutAndThePlayerGoesOn) {
    Open();
    Play("allow-error not a reward");
    // The 5 in the middle is the stray entry, set between two proper rewards so that both sides of
    // it are covered.
    Service<IScreenManager>().ShowPopup("RewardPopup", {}, {}, {RewardCells(1).at(0), 5, RewardCells(1).at(0)});
    Play("tap ContinueButton\nwait-for gone RewardPopup within 1");
}

TEST_F(BattleScreens, TheLastRewardOfABigChestScrollsIntoView) {
    Open();
    Service<IScreenManager>().ShowPopup("ChestRewardPopup", {}, {}, {std::string(ChestIds::kRare), RewardCells(40)});
    Play("wait 7\nrepeat 6 drag List Chest 0.2\nwait 2");
    // Looks at the last child's far corner, the lower right in window space, which comes into view
    // last when scrolling down.
    EXPECT_TRUE(
        WindowRectOf(*FindActive("List"))->Contains(WindowRectOf(*FindActive("Rewards")->Children().back())->max));
}

TEST_F(BattleScreens, TheBossIntroGoesOnceItHasPlayedOut) {
    StartRun();
    Service<IScreenManager>().ShowPopup("BossCinematic");
    Play("wait 1");
    All<Popup>().at(0)->Close();
    // Closing early must not cut the intro short. It still shows 0.2 seconds after the call and
    // then has to go by itself within another half second.
    Play("wait 0.2\nwait-for popup BossCinematic within 0\nwait-for gone BossCinematic within 0.5");
}

}  // namespace
}  // namespace pellowin
