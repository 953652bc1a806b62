/*
 * Drives a GameService through starting, earning, ending and banking a run without fighting one.
 * The service gets scripted screens, chests and rewards and a bus of its own, while profiles,
 * resources and registries are the game's real ones. Screens do not answer by themselves: each
 * test calls Answer() to let the flow take its next step, so it can act while a popup is still
 * open. Endings by death or by a boss kill also need about four seconds of game time before their
 * popup appears, whereas leaving shows it at once.
 */
#include "game/contracts/i_chest_service.h"
#include "game/contracts/i_notification_service.h"
#include "game/contracts/i_reward_system.h"
#include "game/contracts/run_registries.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/perk_counters.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/frame/events/event_bus.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/run/game_service.h"
#include "support/disk_snapshot.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes what it is asked to show, and answers when the test says so.
struct ScriptedScreens final : IScreenManager {
    // Only the latest callback is kept, so a screen shown before the previous one was answered
    // drops that answer for good.
    void ShowScreen(std::string_view name, bool, Owner, std::function<void()> onDone, std::any) override {
        shown.emplace_back(name);
        answer = std::move(onDone);
    }
    void ShowPopup(std::string_view name, Owner, PopupCallback onDone, PopupParameters given) override {
        // The throw comes before anything is noted, so a broken popup leaves neither a name nor a
        // callback behind.
        if (name == brokenPopup) throw std::runtime_error("broken popup");
        shown.emplace_back(name);
        parameters = std::move(given);
        // The popup is answered with an empty result, which lets Answer() treat popups and screens
        // alike.
        answer = [onDone] { onDone({}); };
    }
    // The callback is taken out before it runs, because running it may show the next screen and
    // store a new one. Something must be waiting, or an empty function is called and throws.
    void Answer() { std::exchange(answer, {})(); }
    bool IsCurrentScreen(std::string_view) const override { return true; }
    bool BlockShowingPopup() const override { return isBlocking; }
    void SetBlockShowingPopup(bool block) override { isBlocking = block; }

    Object& ScreenCanvas() const override { return Scene::Current().Root(); }
    void RefreshCurrentScreen(Owner, std::function<void()>) override {}
    Screen* CurrentScreen() const override { return nullptr; }
    void CloseCurrentPopup() override {}
    bool IsCurrentPopup(std::string_view) const override { return false; }
    bool IsEnyPopupActive() const override { return false; }
    void ShowSpotLight(Object&, Vec3, bool, bool) override {}
    void HideSpotLight() override {}
    bool IsSpotLightEnabled() const override { return false; }

    std::vector<std::string> shown;
    PopupParameters parameters;
    std::function<void()> answer;
    std::string brokenPopup;
    bool isBlocking = false;
};

struct NotedChests final : IChestService {
    void TryOpenMultipleMidGame(std::string_view id, int count) override {
        // The count goes into the text, so one entry shows both which chest was opened and how
        // many.
        opened.push_back(fmt::format("{} x{}", id, count));
    }
    bool CanOpenChest(std::string_view, int) const override { return false; }
    void TryOpenMultiple(std::string_view, int, bool) override {}
    bool CanOpenChestWithKey(std::string_view, int) const override { return false; }
    void TryOpenMultipleWithKey(std::string_view, int) override {}

    std::vector<std::string> opened;
};

/// The game's own rewards, unless told to find none or to fail.
struct LevelRewards final : IRewardSystem {
    enum class Answer { Real, Nothing, Failure };

    explicit LevelRewards(IRewardSystem& real) : real(real) {}

    // Both scripted outcomes reply before this call returns: Nothing reports success with a null
    // reward, and Failure goes to the error callback.
    void AddReward(const RewardPredicate& predicate, Reply<const RewardCells*> onDone,
                   Reply<const std::exception&> onFaild) override {
        if (answer == Answer::Real) return real.AddReward(predicate, std::move(onDone), std::move(onFaild));
        if (answer == Answer::Nothing) return onDone(nullptr);
        onFaild(std::runtime_error("no reward row"));
    }
    void AddRewardSkipToBoss(Reply<>, Reply<const std::exception&>) override {}
    const RewardSO* GetSkipToBossReward() const override { return nullptr; }
    Sprite GetCurrencyIcon(RewardType type) const override { return real.GetCurrencyIcon(type); }

    IRewardSystem& real;
    Answer answer = Answer::Real;
};

/// A second run controller beside the game's own, on a bus and screens of its own, so that no run is really fought.
class GameServiceTest : public GameTest {
protected:
    // StartPlay only shows a screen; the run begins when that screen is answered. The list is then
    // cleared so that tests see just what the ending shows.
    void Start() {
        game.StartPlay();
        screens.Answer();
        screens.shown.clear();
    }

    ScriptedScreens screens;
    NotedChests chests;
    LevelRewards rewards{Service<IRewardSystem>()};
    EventBus bus;
    TowerStructureProfile& structure = Profile<TowerStructureProfile>();
    // Declared last because it is built from the members above, which therefore also outlive it.
    GameService game{Service<IResourceManager>(),
                     Service<IPlayerProfileManager>(),
                     screens,
                     rewards,
                     bus,
                     Service<ITowerUpgradeData>(),
                     chests,
                     Service<ILogger>(),
                     Service<ICheckPointRegistry>(),
                     Service<INotificationService>()};
};

TEST_F(GameServiceTest, ARunCostsOneEnergyHoweverOftenItIsAskedFor) {
    // Without energy the request ends before any screen is shown.
    structure.Energy = 0;
    game.StartPlay();
    EXPECT_THAT(screens.shown, IsEmpty());

    structure.Energy = 3;
    game.StartPlay();
    // Asked again while the screen is open, and once more during the run, the service still takes
    // one energy in all: 3 becomes 2.
    game.StartPlay();
    EXPECT_FALSE(game.IsPlaying());
    screens.Answer();
    game.StartPlay();
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(structure.Energy, 2);
}

TEST_F(GameServiceTest, CoinsTakeTheGoldBonusAndSaturate) {
    Shared<PerkCounters>().SetGoldPerk(&game, 0.5f);
    Start();
    game.AddInGameCoin(3);
    game.AddInGameCoin(5);
    // A bonus of one half turns 3 and 5 into 4.5 and 7.5, which is 12 in total. Cutting each one
    // down to a whole number would give 11.
    EXPECT_EQ(game.InGameCoin(), 12);
    // With the bonus this is far beyond an int, so the run's coins must stop at the maximum.
    // Banking them on top of 7 gold must stop there too instead of wrapping round.
    game.AddInGameCoin(INT32_MAX);
    structure.SetGold(7);
    game.GameEnded(EndGameReason::PlayerExit);
    screens.Answer();
    EXPECT_EQ(structure.Gold(), INT32_MAX);
}

TEST_F(GameServiceTest, DyingAndThenLeavingBanksOnce) {
    Start();
    game.AddInGameCoin(12);
    game.GameEnded(EndGameReason::HeroDead);
    // Leaving after the death neither brings the popup forward nor adds a second one: nothing is
    // shown at 3.9 s, and the popup is there at 4.1 s.
    game.GameEnded(EndGameReason::PlayerExit);
    tester.Wait(3.9);
    EXPECT_THAT(screens.shown, IsEmpty());
    tester.Wait(0.2);
    EXPECT_EQ(ParameterAt<int>(screens.parameters, 0), 12);

    // The popup was given 12, but the coins are banked when it is answered, so a change made while
    // it is open counts.
    game.SetInGameCoin(24);
    screens.Answer();
    screens.Answer();
    EXPECT_THAT(screens.shown, ElementsAre("EndGamePopup", "BattleScreen"));
    EXPECT_EQ(structure.Gold(), 24);
    EXPECT_FALSE(game.IsPlaying());
}

TEST_F(GameServiceTest, ABossKilledDuringARespawnIsAWinThatNoDeathTakesBack) {
    Start();
    Shared<PerkCounters>().RespawnCount = 3;
    game.GameEnded(EndGameReason::HeroDead);
    // With respawns left, a death does not finish the run; the rebuilt tower completes the
    // respawn.
    bus.Publish(BusKeys::TowerBlocksGenerated);
    EXPECT_FALSE(game.IsGameFinished());

    game.GameEnded(EndGameReason::HeroDead);
    // The boss dies while the second respawn is pending. From here the run counts as won, and
    // neither the rebuilt tower nor a further death may change that.
    game.GameEnded(EndGameReason::BossDead);
    bus.Publish(BusKeys::TowerBlocksGenerated);
    game.GameEnded(EndGameReason::HeroDead);
    EXPECT_TRUE(game.IsGameFinished());
    tester.Wait(4.2);
    // The first parameter of the reward popup carries the reward itself, which must not be empty.
    EXPECT_TRUE(ParameterAt<RewardItemData>(screens.parameters, 0));
    screens.Answer();
    screens.Answer();
    EXPECT_THAT(screens.shown, ElementsAre("RewardPopup", "BackpackPopup", "LevelScreen"));
    EXPECT_FALSE(game.IsPlaying());
}

TEST_F(GameServiceTest, ABossWhoEntersAfterThePlayerLeftDoesNotReplaceThePopupThatPays) {
    Start();
    game.AddInGameCoin(12);
    game.GameEnded(EndGameReason::PlayerExit);
    // The exit popup is open and its callback is the one that pays. Another popup shown now would
    // replace that callback, and the 12 coins would be lost.
    game.TowerReachBoss();
    screens.Answer();
    EXPECT_THAT(screens.shown, ElementsAre("EndGamePopup", "BattleScreen"));
    EXPECT_EQ(structure.Gold(), 12);
}

TEST_F(GameServiceTest, AFailureAfterTheBackpackDoesNotPayAgain) {
    tester.AllowError("broken popup");
    // The level screen is opened as a popup, which is why this setting reaches it.
    screens.brokenPopup = "LevelScreen";
    Start();
    game.AddInGameCoin(12);
    game.GameEnded(EndGameReason::BossDead);
    tester.Wait(4.2);
    // Read while the reward popup is open, so that anything paid again by the later failure would
    // show as a difference.
    const int gold = structure.Gold();
    screens.Answer();
    screens.Answer();
    EXPECT_THAT(screens.shown, ElementsAre("RewardPopup", "BackpackPopup", "BattleScreen"));
    EXPECT_EQ(structure.Gold(), gold);
}

TEST_F(GameServiceTest, AFailedEndingStillBanksAndReturns) {
    tester.AllowError("broken popup");
    screens.brokenPopup = "RewardPopup";
    Start();
    game.AddInGameCoin(12);
    game.GameEnded(EndGameReason::BossDead);
    tester.Wait(4.2);
    // The fallback has gone straight to the battle screen, and answering that one closes the run.
    screens.Answer();
    EXPECT_THAT(screens.shown, ElementsAre("BattleScreen"));
    EXPECT_EQ(structure.Gold(), 12);
    EXPECT_FALSE(game.IsPlaying());
}

// What the run earned, the checkpoints' rewards among it, is on the disk before the menus are back.
TEST_F(GameServiceTest, AWinWhoseRewardIsMissingOrFailsStillBanksAndFlushes) {
    // Both passes use the same service, so the second also shows that a failed ending leaves it
    // able to start again.
    for (const auto answer : {LevelRewards::Answer::Nothing, LevelRewards::Answer::Failure}) {
        rewards.answer = answer;
        Start();
        game.AddInGameCoin(12);
        // Gears live in a different profile from gold, so the check covers more than the profile
        // the ending itself pays into.
        Profile<WeaponProfile>().SetGears(Profile<WeaponProfile>().Gears() + 3);
        const int gold = structure.Gold() + 12;
        game.GameEnded(EndGameReason::BossDead);
        tester.Wait(4.2);
        EXPECT_THAT(screens.shown, ElementsAre("BattleScreen"));
        // The stored file is read before the battle screen is answered, which proves that the
        // write does not wait for the player.
        const auto stored = DiskSnapshot(tester.DataPath() / "preferences.db").Open();
        EXPECT_THAT(stored->GetString("TowerStructureProfile"), HasSubstr(fmt::format(R"("gold":{},)", gold)));
        EXPECT_THAT(stored->GetString("WeaponProfile"),
                    HasSubstr(fmt::format(R"("gears":{},)", Profile<WeaponProfile>().Gears())));
        screens.Answer();
        screens.shown.clear();
        EXPECT_FALSE(game.IsPlaying());
    }
}

TEST_F(GameServiceTest, AWeaponAbilityNeedsItsCooldownAndItsDiscountedCost) {
    structure.Blocks = {std::make_shared<TowerBlockData>()};
    structure.Blocks[0]->WeaponData.WeaponName = WeaponName::MachineGun;
    int cost = 0;
    Service<IResourceManager>().Weapons().LoadFirstOrDefault(&game, EntryNamed("MachineGun"),
                                                             [&](WeaponSO* weapon) { cost = weapon->PowerCost; });
    Start();
    tester.Wait(0.1);
    int fired = 0;
    game.OnWeaponAbility.Add(&game, [&](WeaponName) { ++fired; });
    std::vector<float> powerWhenTold;
    bus.Subscribe(BusKeys::WeaponAbilityFired, &game,
                  [&](std::string_view, int) { powerWhenTold.push_back(game.Power()); });
    Shared<PerkCounters>().AddDiscount(WeaponName::MachineGun, -1);
    // The discount lowers the price by 1, so this power is half a point short of the full price
    // and half a point above the discounted one.
    game.SetPower(cost - 0.5f);

    // The power is enough, but the ability has not been charged yet, so nothing fires.
    game.UseWeaponAbility(WeaponName::MachineGun);
    EXPECT_EQ(fired, 0);
    // A value of 1 means ready. Of the two uses that follow only the first fires, and it leaves
    // 0.5 power.
    game.SetWeaponAbilityCoolDown(WeaponName::MachineGun, 1);
    game.UseWeaponAbility(WeaponName::MachineGun);
    game.UseWeaponAbility(WeaponName::MachineGun);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(game.Power(), 0.5f);
    // Listeners on the bus are told before the price is taken, so they still see the full amount.
    EXPECT_THAT(powerWhenTold, testing::ElementsAre(cost - 0.5f));
}

TEST_F(GameServiceTest, FoundChestsOpenOneKindAtATimeEvenAfterAWin) {
    RecordProfile& records = Profile<RecordProfile>();
    Profile<LevelProfile>().SetWithoutNotify(3);
    records.SetMidGameChest1({2, 0});
    records.SetMidGameChest2({1, 2});
    records.SetMidGameChest3({3, 2});
    screens.isBlocking = true;
    // While popups are blocked the chests stay in the record, and a later state change opens them.
    bus.Publish(BusKeys::GameStateChanged);
    EXPECT_THAT(chests.opened, IsEmpty());

    screens.isBlocking = false;
    for (int change = 0; change < 3; ++change) bus.Publish(BusKeys::GameStateChanged);
    // Three changes lead to two openings. The first takes the two chests of the first kind; the
    // second opens the other two kinds together, 1 + 3 = 4; the third finds nothing left.
    EXPECT_THAT(chests.opened, ElementsAre("Common Chest Level1 Stage1 x2", "Common Chest x4"));
}

}  // namespace
}  // namespace pellowin
