/*
 * Publishes events on the game's bus and checks what the rest of the game makes of them: sound,
 * game time, haptics, the screen staying awake and analytics reports. Sound is judged by recording
 * the output and taking its peak, or by counting the loops that play. Reports are read as lines
 * from the journal of one analytics service, which each test opens only when it is ready to
 * listen. A short wait lies between publishing and reading, because reports leave one a frame.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "game/analytics/sent_events.h"
#include "game/contracts/chest_type.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "platform/sdk/sdks.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReactionsTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the first script runs. PeakOver() needs the output to be recorded instead of
        // played.
        tester.Settings().audio = AudioMode::Loopback;
        Play("given tutorial-done");
    }

    IEventBus& Bus() { return Service<IEventBus>(); }

    /// The peak of the next stretch of sound, once the latest changes have taken hold.
    float PeakOver(double seconds) {
        tester.Wait(0.1);
        // Throws away what was recorded so far, so the peak covers only the seconds that follow.
        Shared<AudioSystem>().TakeRecording();
        tester.Wait(seconds);
        float peak = 0;
        for (const float sample : Shared<AudioSystem>().TakeRecording()) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Counts over the whole scene, music included, so callers compare with a count taken
    // beforehand.
    static std::ptrdiff_t SoundingLoops() {
        return std::ranges::count_if(Scene::Current().Root().GetAllInChildren<AudioSource>(),
                                     [](const AudioSource* source) { return source->Loop() && source->IsPlaying(); });
    }
};

TEST_F(ReactionsTest, PauseStopsGameTimeAndSoundUntilPlay) {
    Bus().Publish(BusKeys::Pause);
    const double pausedAt = Time::Now();
    // The tester's clock goes on while the game is paused, so the 0.6 seconds of this call would
    // show up in game time if it were still running.
    EXPECT_LT(PeakOver(0.5), 1e-4f);
    EXPECT_EQ(Time::Now(), pausedAt);

    Bus().Publish(BusKeys::Play);
    EXPECT_GT(PeakOver(0.5), 0.01f);
    EXPECT_GT(Time::Now(), pausedAt);
}

TEST_F(ReactionsTest, AWeaponHasAtMostOneLoopAndStopsItForGood) {
    IEventBus& bus = Bus();
    Object& saw = Scene::Current().Create("Saw");
    Object& laser = Scene::Current().Create("Laser");
    // Loops that were already playing form the baseline for the counts below.
    const std::ptrdiff_t background = SoundingLoops();

    bus.Publish(BusKeys::TWSawLoop, saw);
    bus.Publish(BusKeys::TWSawLoop, saw);
    bus.Publish(BusKeys::TWLaserLoop, laser);
    // Two for three events: the saw's second request does not add a loop to the one it has.
    EXPECT_EQ(SoundingLoops(), background + 2);

    // The second stop finds nothing to stop and must change nothing: the laser's loop, which
    // belongs to another object, plays on.
    for (int repeat = 0; repeat < 2; ++repeat) {
        bus.Publish(BusKeys::StopLoop, saw);
        tester.Step();
        EXPECT_EQ(SoundingLoops(), background + 1);
    }
}

TEST_F(ReactionsTest, DuringARunAndAgainAfterARespawnTheMusicIsHalvedAndTheScreenAwake) {
    // With effects silent, the peak measures the music alone.
    Play(R"(given SettingProfile {"sfxVolume":0})");
    // Run from the front, so a count of 1 leaves the game in a run, 2 after its end and 3 after a
    // respawn. Services are looked up inside the lambdas because the app is restarted between
    // measurements.
    const std::function<void()> steps[] = {
        [&] { Bus().Publish(BusKeys::GameStarted); },
        [&] { Bus().Publish(BusKeys::GameEnded); },
        [&] { Service<IGameService>().OnCreateTowerAgain.Invoke(); },
    };
    // A fresh app each time, so that it is always the same bars of the tune.
    const auto musicAfter = [&](int stepCount) {
        tester.Quit();
        tester.WaitForStartUp();
        for (int i = 0; i < stepCount; ++i) steps[i]();
        return PeakOver(1);
    };

    const float full = musicAfter(0);
    for (const int stepCount : {1, 2, 3}) {
        const bool isInRun = stepCount != 2;
        // Compared with the level before a run, so the tune's own loudness cancels out: 0.5 in a
        // run and 1 outside it.
        EXPECT_NEAR(musicAfter(stepCount) / full, isInRun ? 0.5f : 1, 0.05f) << stepCount;
        EXPECT_EQ(tester.GetDevice().shell->keepsScreenAwake, isInRun) << stepCount;
    }
}

TEST_F(ReactionsTest, ACameraShakeNeedsBothItsValues) {
    // A reference to the device's own list, so each check sees what has been performed by then.
    const std::vector<HapticConstant>& felt = tester.GetDevice().haptics->performed;
    // One value is too few and is ignored without a pulse. With both there is exactly one.
    Bus().Publish(BusKeys::CameraShake, {6});
    EXPECT_THAT(felt, IsEmpty());
    Bus().Publish(BusKeys::CameraShake, {6, 20});
    EXPECT_THAT(felt, ElementsAre(HapticConstant::VirtualKey));
}

TEST_F(ReactionsTest, PayloadsBecomeNamedTexts) {
    IEventBus& bus = Bus();
    SentEvents sent(Shared<Sdks>().designEvents.journal);
    bus.Publish(BusKeys::UpgradeTowerWeaponWithPerk, 1, 2, 6, 30, "Saw");
    bus.Publish(BusKeys::ChestOpend, ChestType::Legendary, 10);
    bus.Publish(BusKeys::MergeItems, {"Pistol", "Cryo"});
    bus.Publish(BusKeys::BlockDestroy, 1, 0, 12.5f);
    // Four reports at one a frame need several frames.
    tester.Wait(0.2);

    // The reported name can differ from that of the event, as with the weapon upgrade, and lists
    // are joined with commas.
    EXPECT_THAT(
        sent.Take(),
        ElementsAre("UpgradeTowerWeapon BlockIndex='1' LevelIndex='2' UpgradeIndex='6' PerkID='30' WeaponName='Saw'",
                    "ChestOpened Type='Legendary' RewardCount='10'", "MergeItems Items='Pistol,Cryo'",
                    "BlockDestroy CheckPoint='1' Level='0' Distance='12.5'"));
}

TEST_F(ReactionsTest, TheCheckPointOfAReportCountsTheStagesOnTheWayButNotTheBoss) {
    Play("tap PlayButton\nwait-for screen InGameScreen");
    tester.Wait(0.5);
    SentEvents sent(Shared<Sdks>().designEvents.journal);
    const auto reportAbility = [&] {
        Bus().Publish(BusKeys::HeroAbilityFired, 0);
        tester.Wait(0.2);
        std::vector<std::string> reports = sent.Take();
        // The run sends reports of its own meanwhile, so only the ability's lines are kept.
        std::erase_if(reports, [](const std::string& line) { return !line.starts_with("HeroAbilityFired"); });
        return reports;
    };

    EXPECT_THAT(reportAbility(), ElementsAre("HeroAbilityFired CheckPoint='1' Level='0'"));
    for (const Ref<CheckPointController>& checkpoint : Service<ICheckPointRegistry>().Values()) {
        // Clears each stage but the boss, which the count below confirms as the only one left.
        if (checkpoint->StageIndex() != CheckPointController::kBossStage) checkpoint->DeadWithoutNotify();
    }
    EXPECT_EQ(Service<ICheckPointRegistry>().Count(), 1);
    // The number rises from 1 to 6 as the stages fall.
    EXPECT_THAT(reportAbility(), ElementsAre("HeroAbilityFired CheckPoint='6' Level='0'"));
}

TEST_F(ReactionsTest, TheStartOfARunDescribesTheTowerAndTheHero) {
    // The first block has a perk but no weapon and the second a weapon but no perk, so the reports
    // must leave out what a block lacks.
    Play(
        R"(given TowerStructureProfile {"Blocks":[{"Level":4,"PerkID":3},{"Level":1,"WeaponData":{"WeaponName":2,"Level":12,"PerkList":[7,9]}}]})");
    IEventBus& bus = Bus();
    SentEvents sent(Shared<Sdks>().designEvents.journal);
    bus.Publish(BusKeys::GameStarted);
    tester.Wait(0.2);

    // One event gives three reports, in this order. Blocks are numbered from 1, weapon 2 is given
    // by its name, and the hero's values are those of a profile the script did not touch.
    EXPECT_THAT(
        sent.Take(),
        ElementsAre("BlockState Block_1_Level=4 Block_1_Perk=3 Block_2_Level=1 TowerLevel=0",
                    "WeaponState Block_2_Name='MachineGun' Block_2_Level=12 Block_2_Upgrade=0 Block_2_Perk='7,9'",
                    "HeroState HelmentID=9 HelmentLevel=0 OutFitID=1 OutFitLevel=0 WeaponID=21 WeaponLevel=0 "
                    "GrenadeID=57 GrenadeLevel=0"));
}

}  // namespace
}  // namespace pellowin
