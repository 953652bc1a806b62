/*
 * Runs the end of a run as a chain of steps, where the callback of one popup starts the next step.
 * A beaten boss leads through reward, backpack and level road, and other endings offer the coins.
 * Steps go through `Attempt`, which falls back to banking the coins and leaving. Two flags,
 * `isUnderWay` and `hasBanked`, keep late callbacks and retries from repeating the close or the
 * payment.
 */
#include "game/run/run_ending.h"

#include "game/contracts/i_reward_system.h"
#include "game/contracts/level_screen_open_data.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/i_logger.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {
namespace {

/// How long the player watches the hero or the boss die, in real time.
constexpr Seconds kLookingOnTime = 4;

}  // namespace

void RunEnding::Begin(EndGameReason reason) {
    isUnderWay = true;
    hasBanked = false;
    // A player who leaves on purpose gets no wait.
    if (reason == EndGameReason::PlayerExit) return Attempt([this] { OfferCoins(); });
    const bool isWon = reason == EndGameReason::BossDead;
    StartRoutine(this, AfterLookingOn(isWon ? &RunEnding::GrantLevelReward : &RunEnding::OfferCoins));
}

Routine RunEnding::AfterLookingOn(Step next) {
    co_await WaitRealSeconds(kLookingOnTime);
    Attempt(std::bind_front(next, this));
}

// Drops a step that arrives after the close. When a step fails, it tries to bank and leave, and if
// that fails too it closes the run directly. The flag is read again because the failed step may
// have closed the run already.
void RunEnding::Attempt(const std::function<void()>& step) {
    if (!isUnderWay || services.logger.Try(step)) return;
    if (isUnderWay && !services.logger.Try([this] { BankAndLeave(); })) Close();
}

void RunEnding::ShowPopup(std::string_view name, PopupParameters parameters, Step next) {
    ClearTheWayForPopups();
    const auto onDone = [this, next](const std::any&) { Attempt(std::bind_front(next, this)); };
    services.screens.ShowPopup(name, this, onDone, std::move(parameters));
}

void RunEnding::ClearTheWayForPopups() {
    services.screens.HideSpotLight();
    services.screens.SetBlockShowingPopup(false);
}

void RunEnding::GrantLevelReward() {
    RecordProfile& records = *services.profiles.Get<RecordProfile>();
    // The record changes stay in the profile until the `SaveAll` of a later step.
    records.SetHighestStageIndexOfLevel(-1);
    records.SetIsFirstTime(true);
    records.SetIsReachBoss(false);

    const int level = services.profiles.Get<LevelProfile>()->WrappedLevel();
    // Both callbacks arrive outside the `Attempt` that started this step, so each opens its own.
    services.rewards.AddReward([level](const RewardQuery& row) { return row.GetIntValue("Level") == level; },
                               {this, [this](const RewardCells* cells) { Attempt([&] { ShowReward(cells); }); }},
                               {this, [this](const std::exception&) { Attempt([this] { BankAndLeave(); }); }});
}

void RunEnding::ShowReward(const RewardCells* cells) {
    // Without a reward row there is nothing to show, so backpack and level road are skipped too.
    if (!cells) {
        ClearTheWayForPopups();
        return BankAndLeave();
    }
    services.profiles.SaveAll();
    ShowPopup("RewardPopup", PopupParameters(cells->begin(), cells->end()), &RunEnding::ShowBackpack);
}

void RunEnding::ShowBackpack() {
    const int backpackLevel = services.profiles.Get<HeroProfile>()->BackPackSlot().Level;
    const int capacity = services.upgradeData.GetHeroBackPackUpgradeData().GetCapacity(backpackLevel);
    ShowPopup("BackpackPopup", {services.game.InGameCoin(), capacity}, &RunEnding::ShowLevelRoad);
}

void RunEnding::ShowLevelRoad() {
    // The backpack has paid the coins out.
    hasBanked = true;
    const int level = services.profiles.Get<LevelProfile>()->CurrentLevel();
    // Level 7 animates from 7 to 8. At the largest int both ends are the same.
    const LevelScreenOpenData progress{LevelScreenMode::ProgressionAnimation, level, SaturatingAdd(level, 1)};
    // Goes around `Attempt`, which would drop it: the run is closed below while this popup may
    // still be open.
    const auto onDone = [this](const std::any&) { services.eventBus.Publish(BusKeys::OnLevelChaned); };
    ClearTheWayForPopups();
    services.screens.ShowPopup("LevelScreen", this, onDone, {progress});
    Close();
}

void RunEnding::OfferCoins() {
    const int coins = services.game.InGameCoin();
    if (coins < 1) return BankAndLeave();
    ShowPopup("EndGamePopup", {coins}, &RunEnding::BankAndLeave);
}

void RunEnding::BankAndLeave() {
    // The flag is set before the payment. If `SaveAll` throws, the retry from `Attempt` goes
    // straight to the screen, so 100 gold and 25 coins cannot become 150.
    if (!std::exchange(hasBanked, true)) {
        TowerStructureProfile& structure = *services.profiles.Get<TowerStructureProfile>();
        structure.SetGold(SaturatingAdd(structure.Gold(), services.game.InGameCoin()));
        services.profiles.SaveAll();
    }
    services.screens.ShowScreen("BattleScreen", true, this, [this] { Close(); });
}

void RunEnding::Close() {
    // The flag falls first, so `onClosed` runs once and already sees `IsUnderWay` as false.
    if (std::exchange(isUnderWay, false)) onClosed();
}

}  // namespace pellowin
