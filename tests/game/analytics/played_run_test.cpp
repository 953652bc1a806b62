/*
 * Plays whole runs through scripted taps and checks what they leave behind: the analytics lines in
 * each service's file, and the sound mixed into memory. BuildTower writes the profiles and
 * restarts the game, then StartRun and LeaveRun bracket a run. The analytics test quits the game
 * before it reads the files back through EventsSentTo. The sound tests share one recording, which
 * Hear empties before it waits, so a measurement covers just the seconds asked for.
 */
#include <fstream>
#include <numeric>
#include <regex>
#include <span>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "game/contracts/i_game_service.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using enum WeaponName;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Samples = std::vector<float>;

// Silence is asserted below the first bound and sound above the second. A peak between them, such
// as 0.001, fails either check, so a faint leftover can't pass for sound.
constexpr float kSilent = 1e-4f;
constexpr float kAudible = 0.01f;

// Takes the larger swing to either side of zero: samples of -0.5 and 0.2 give 0.5. The span must
// not be empty, as minmax needs at least one element.
float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// Root mean square, so 0.3 and -0.3 give 0.3 instead of cancelling out. The 0.0 makes the sum a
// double; an int 0 there would truncate each step. An empty span yields NaN.
double Loudness(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

/// What a run that is played through the interface leaves behind.
class PlayedRunTest : public GameTest {
protected:
    void SetUp() override {
        Play("given tutorial-done");
        Play(R"(given RecordProfile {"isFirstTime":false,"isRateUsDone":true})");
    }

    /// Restarts with a block for each weapon, which no enemy can bring down.
    void BuildTower(const std::vector<WeaponName>& weapons, int menuLevel = 0) {
        // Blocks are appended, so a caller that builds a second tower clears the list first. A
        // weapon named twice gets two blocks but has one menu level, which is separate from the
        // level 5 inside the block.
        for (const WeaponName weapon : weapons) {
            const TowerBlockData block{.Level = 3, .WeaponData = {.WeaponName = weapon, .Level = 5}};
            Profile<TowerStructureProfile>().Blocks.push_back(std::make_shared<TowerBlockData>(block));
            Profile<WeaponProfile>().GetWeapon(weapon)->Level = menuLevel;
        }
        Profile<TowerProfile>().SetHP(1e6f);
        // The restart comes last, so that the game starts up with the blocks, levels and HP
        // already in the profiles.
        tester.Quit();
        tester.WaitForStartUp();
    }

    void StartRun() { Play("tap PlayButton\nwait-for screen InGameScreen"); }

    void LeaveRun() {
        // Without coins there would be nothing to collect.
        Service<IGameService>().SetInGameCoin(10);
        Play("tap PauseButton\ntap LeaveButton\ntap CollectButton\nwait-for screen BattleScreen");
    }

    /// Each as its name and its parameters: `ChapterStart {"Level":"0"}`.
    std::vector<std::string> EventsSentTo(const std::string& service) const {
        std::ifstream file(tester.DataPath() / "analytics" / (service + ".jsonl"));
        std::vector<std::string> events;
        const std::regex record(R"re(\{"time":\d+,"event":"(\w+)","parameters":(\{.*\})\})re");
        for (std::string line; std::getline(file, line);) {
            std::smatch parts;
            // The whole line has to match. One that doesn't is reported and still adds an entry, a
            // lone space, because both groups are then empty. A file that can't be opened gives an
            // empty list.
            EXPECT_TRUE(std::regex_match(line, parts, record)) << line;
            events.push_back(parts.str(1) + ' ' + parts.str(2));
        }
        return events;
    }
};

TEST_F(PlayedRunTest, ALostRunAnAdAndAWinLeaveTheirEventsInEachServicesFile) {
    BuildTower({Saw, FlameThrower, MachineGun, MachineGun, Rocket}, 100);
    StartRun();
    Play("wait 1\ntap PowerForAd\nwait 6");
    LeaveRun();
    StartRun();
    Play("wait-for event ChapterComplete within 400");
    tester.Quit();

    // Plain strings must match a whole entry. ChapterFailed is matched by its beginning alone,
    // which leaves its further parameters open; its Coin of 10 is the amount that LeaveRun sets.
    std::vector<testing::Matcher<std::string>> story{
        R"(ChapterStart {"Level":"0"})",
        testing::StartsWith(R"(ChapterFailed {"Reason":"PlayerExit","CheckPoint":"1","Level":"0","Coin":"10",)"),
        R"(ChapterStart {"Level":"0"})",
    };
    // Stages 0 to 4 in order. Doubled braces are how fmt writes literal ones, so stage 0 becomes
    // `CheckPointDestroy {"CheckPoint":"0","Level":"0"}`.
    for (int stage = 0; stage < 5; ++stage) {
        story.push_back(fmt::format(R"(CheckPointDestroy {{"CheckPoint":"{}","Level":"0"}})", stage));
    }
    story.push_back(R"(ChapterComplete {"Level":"0"})");

    for (const char* service : {"firebase", "gameanalytics", "appsflyer", "facebook"}) {
        SCOPED_TRACE(service);
        std::vector<std::string> events = EventsSentTo(service);
        EXPECT_THAT(events, Contains(HasSubstr(R"(WeaponState {"Block_1_Name":"Saw",)")).Times(2));
        EXPECT_THAT(events, Not(Contains(HasSubstr("StandInKey"))));
        // Keeps the Chapter and CheckPoint events. Others, such as WeaponState, may fall between
        // them without upsetting the comparison, which demands the exact order and number. The
        // WeaponState check therefore has to come before this.
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("Ch"); });
        EXPECT_THAT(events, testing::ElementsAreArray(story));
    }
    EXPECT_THAT(EventsSentTo("firebase"),
                Contains(HasSubstr(R"("ad_format":"REWARDED","value":0.001,"currency":"USD")")).Times(1));
    EXPECT_THAT(EventsSentTo("facebook"), Contains(testing::StartsWith("AdImpression")).Times(1));
}

/// The same, with the sound mixed into memory.
class RunSoundTest : public PlayedRunTest {
protected:
    // Set in the constructor because googletest runs it before SetUp, which already plays
    // commands.
    RunSoundTest() { tester.Settings().audio = AudioMode::Loopback; }

    static Samples HeardSoFar() { return Shared<AudioSystem>().TakeRecording(); }

    Samples Hear(double seconds) {
        // The result is dropped on purpose: it clears out whatever sounded before the wait.
        HeardSoFar();
        tester.Wait(seconds);
        return HeardSoFar();
    }

    /// Silences the music and the ambience.
    static void StopBackground() {
        // Reaches the sources that exist in the scene at this moment. It therefore belongs after
        // BuildTower, whose restart would bring the music back, and it doesn't hold back a source
        // that starts later.
        for (AudioSource* source : Scene::Current().Root().GetAllInChildren<AudioSource>()) source->Stop();
    }

    /// The peak of what still sounds when the game has stood still long enough for every effect to ring out.
    float PeakOfLoops() {
        Time::SetScale(0);
        Play("wait 5");
        const float peak = Peak(Hear(1));
        Time::SetScale(1);
        return peak;
    }
};

TEST_F(RunSoundTest, TheMusicDucksForARunAndReturnsAfterIt) {
    Play(R"(given SettingProfile {"sfxVolume":0})");
    tester.WaitForStartUp();
    // The reference: the tune at full loudness from the end of start-up. The restart and the
    // emptied recording below put the second listening at the same point of the tune, so position
    // can begin at 0.
    const Samples tune = Hear(25);
    tester.Quit();
    tester.WaitForStartUp();
    HeardSoFar();

    // How loud the next bars are against the same bars of the tune, which stands still during a pause.
    std::size_t position = 0;
    // Samples played since the last measurement move the position on, except zeros, which stand
    // for a paused tune. If 1000 sounding samples went by and 3000 are then heard, they are
    // compared with samples 1000 to 3999 of the tune, and position becomes 4000.
    const auto share = [&] {
        position += std::ranges::count_if(HeardSoFar(), [](float sample) { return sample != 0; });
        const Samples heard = Hear(3);
        const std::size_t start = std::exchange(position, position + heard.size());
        // Checked before subspan, which is undefined past the end. An ASSERT macro can't be used
        // in a lambda that returns a value.
        if (position > tune.size()) throw std::length_error("Too little of the tune was recorded.");
        return Loudness(heard) / Loudness(std::span(tune).subspan(start, heard.size()));
    };
    StartRun();
    EXPECT_NEAR(share(), 0.5, 0.03);
    Play("tap PauseButton\ntap ContinueButton");
    EXPECT_NEAR(share(), 0.5, 0.03);
    LeaveRun();
    EXPECT_NEAR(share(), 1, 0.03);
}

TEST_F(RunSoundTest, AWeaponsLoopStartsWithItsFireAndEndsWithTheRun) {
    for (const WeaponName weapon : {Saw, FlameThrower, Shocker, Laser}) {
        SCOPED_TRACE(NameOf(weapon));
        Profile<TowerStructureProfile>().Blocks.clear();
        BuildTower({weapon});
        StopBackground();
        // Proves that the scene is quiet before the run, so the loop heard later can be put down
        // to the one weapon on the tower.
        EXPECT_LT(PeakOfLoops(), kSilent);

        StartRun();
        Play(fmt::format("wait-for event TW-{}-Loop within 90", NameOf(weapon)));
        EXPECT_GT(PeakOfLoops(), kAudible);
        LeaveRun();
        EXPECT_LT(PeakOfLoops(), kSilent);
    }
}

TEST_F(RunSoundTest, ThePauseMenuSilencesAFight) {
    BuildTower({FlameThrower, MachineGun});
    StartRun();
    Play("wait-for event TW-FlameThrower-Loop within 90\ntap PauseButton\nwait 0.2");
    EXPECT_LT(Peak(Hear(2)), kSilent);
    Play("tap ContinueButton\nwait 0.5");
    EXPECT_GT(Peak(Hear(1)), kAudible);
}

TEST_F(RunSoundTest, WithTheSlidersAtZeroAFightIsSilent) {
    BuildTower({FlameThrower, MachineGun});
    Play("tap SettingsButton\nwait-for popup SettingMenuPopUp\nwait 1");
    for (const char* slider : {"MusicSlider", "SoundSlider"}) {
        // Something must still be audible before either drag. In the second round this shows that
        // the music slider alone doesn't mute everything.
        EXPECT_GT(Peak(Hear(1)), kAudible);
        const Vec2 middle = CenterOf(slider);
        tester.Drag(middle, {0, middle.y}, 0.3);
    }
    Play("wait 0.2");
    // Drops what sounded while the sliders were still moving. The final check then covers
    // everything from here on, including the closing window, the fight and the way out of it.
    HeardSoFar();

    Play("tap Window/Close");
    StartRun();
    Play("wait-for event TW-FlameThrower-Loop within 90\nwait 3");
    LeaveRun();
    EXPECT_LT(Peak(HeardSoFar()), kSilent);
}

TEST_F(RunSoundTest, ACrowdedFightAtFullVolumeStaysBelowFullScale) {
    Play(R"(given SettingProfile {"masterVolume":1,"musicVolume":1,"sfxVolume":1})");
    Play(R"(given LevelProfile {"currentLevelID":5})");
    const std::vector arsenal{Saw, FlameThrower, Shocker, Laser, MachineGun, Rocket};
    BuildTower(arsenal, 10);
    StartRun();

    float peak = 0;
    IGameService& game = Service<IGameService>();
    for (int second = 0; second < 60 && !game.IsGameFinished(); ++second) {
        // Power is topped up before the abilities are used, second after second, to keep the fight
        // crowded until it ends or 60 seconds have passed.
        game.SetPower(1000);
        game.UseHeroAbility();
        for (const WeaponName weapon : arsenal) game.UseWeaponAbility(weapon);
        peak = std::max(peak, Peak(Hear(1)));
    }
    // Without this lower bound a quiet fight, or one that finished before the first second was
    // heard, would meet the upper bound and prove nothing.
    EXPECT_GT(peak, 0.4f) << "the fight was not loud";
    EXPECT_LT(peak, 0.9f);
}

}  // namespace
}  // namespace pellowin
