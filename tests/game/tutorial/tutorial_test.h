#pragma once

#include "game/contracts/i_game_service.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "playtest/autoplay/hands.h"
#include "support/game_test.h"

namespace pellowin {

/// The real game with its tutorial, and a pupil who does only what the spotlight asks and otherwise plays on.
class TutorialTest : public GameTest {
protected:
    /// In the order of their priority.
    static constexpr std::string_view kObjectives[] = {
        "FirstStartGameObjective", "BuyFirstBlockObjective", "BuyFirstWeaponObjective",    "BuyFirstPowerObjective",
        "UpgradeTowerObjective",   "UpgradeWeaponObjective", "UpgradeSelectHeroObjective", "UpgradeHeroObjective",
        "MergeHeroItemsObjective", "ShopInterviewObjective", "HeroAbilityObjective",       "WeaponAbilityObjective",
    };

    /// What every lesson needs. Of the four like items one gets equipped and three are left to merge.
    void GivenMeans() {
        Play(R"(given TowerStructureProfile {"gold":5000}
                given LevelProfile {"currentLevelID":2}
                given TowerProfile {"runes":5000}
                given WeaponProfile {"gears":5000}
                given HeroProfile {"design":5000,"dust":5000,"inventoryItemIDs":[2,2,2,2]})");
    }

    void GivenAllDoneBut(std::string_view objective) {
        std::string done;
        for (const std::string_view name : kObjectives) {
            if (name != objective) done += fmt::format(R"({}"{}")", done.empty() ? "" : ",", name);
        }
        tester.Given("TutorialProfile", fmt::format(R"({{"compeletedStory":[{}]}})", done));
    }

    /// Starts the game, and notes each step in `steps` as "Name 1".
    void Begin() {
        Service<IEventBus>().Subscribe(BusKeys::TutorialStep, &tester, [this](std::string_view name, int step) {
            steps.push_back(fmt::format("{} {}", name, step));
        });
    }

    IScreenManager& Screens() { return Service<IScreenManager>(); }
    bool IsDone(std::string_view objective) { return Profile<TutorialProfile>().IsCompeleted(objective); }
    void WaitForSpotlight() {
        tester.WaitUntil([this] { return Screens().IsSpotLightEnabled(); }, "the spotlight");
    }

    /// `atSpotlight` is the pupil's answer to each spotlight, once that has closed in.
    void PlayThrough(const std::function<void()>& atSpotlight) {
        constexpr int kMostMoves = 400;
        const auto isDone = [this](std::string_view objective) { return IsDone(objective); };
        for (int move = 0; !std::ranges::all_of(kObjectives, isDone); ++move) {
            ASSERT_LT(move, kMostMoves) << "stuck after " << testing::PrintToString(steps);
            tester.Wait(1.2);
            if (Screens().IsSpotLightEnabled()) {
                tester.Wait(0.6);
                atSpotlight();
            } else {
                PlayOn();
            }
        }
    }

    void TapHole() { tester.Tap(CenterOf("Spotlight/Hole")); }

    std::vector<std::string> steps;

private:
    /// Runs get their power at once, and are given up when they have nothing left to teach.
    void PlayOn() {
        Hands hands(tester);
        if (hands.AnswerPopup() || hands.OpenTab("Battle") || hands.TryTapAny({"PlayButton"})) return;
        Service<IGameService>().SetPower(kPlentyOfPower);
        const double patienceEnds = Time::RealNow() + kLongestCooldown;
        while (Time::RealNow() < patienceEnds && !Screens().IsSpotLightEnabled()) tester.Step();
        hands.TryTapAny({"PauseButton"});
    }

    static constexpr float kPlentyOfPower = 100;
    static constexpr double kLongestCooldown = 15;
};

}  // namespace pellowin
