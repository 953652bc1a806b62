/*
 * Opens the developer test scene in a running game and presses its buttons to see that each one
 * reaches its service or effect. Results are read where they arrive: in the scheduled
 * notifications, the service journals, the log, the playing audio sources or a body's velocity.
 * Every test begins in that scene, because the constructor turns on developer mode, waits for
 * start-up and opens it from the cheat panel.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/designer_event.h"
#include "engine/ui/controls/button.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/device/audio/audio_manager.h"
#include "platform/sdk/sdks.h"
#include "support/captured_log.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TestScene : public GameTest, public Tracked {
protected:
    TestScene() {
        tester.Settings().developer = true;
        Play("given tutorial-done");
        tester.WaitForStartUp();
        Play("key F4\ntap TestSceneButton");
    }

    /// From now on `sent` gets each event as its name and its values.
    void Watch(Journal& journal) {
        // The fixture is itself the tracked owner of this listener, since the lambda writes to its
        // member. Only the values are kept, not their names, so an event reads as "name | value |
        // value".
        journal.OnAppended.Add(this, [this](std::string_view event, const EventParameters& parameters) {
            std::string& line = sent.emplace_back(event);
            for (const auto& parameter : parameters) line += " | " + TextOf(parameter.second);
        });
    }

    static std::ptrdiff_t PlayingSources() {
        // Counts the sources in the whole scene, so a caller needs other sounds to have ended
        // before it compares two counts.
        return std::ranges::count_if(Scene::Current().Root().GetAllInChildren<AudioSource>(), &AudioSource::IsPlaying);
    }

    std::vector<std::string> sent;
};

TEST_F(TestScene, EachServiceTesterReachesItsService) {
    Play("tap NotificationButton");
    const auto& scheduled = Shared<Device>().notifications->Scheduled();
    EXPECT_EQ(std::ranges::count_if(scheduled, [](const auto& entry) { return entry.second.text == "TestMessage"; }),
              1);

    // Clears the stories first, so that the twelve or more found afterwards must come from the
    // button.
    Profile<TutorialProfile>().SetDefault();
    Play("expect TutorialProfile.compeletedStory.Count == 0\ntap TutorialButton");
    Play("expect TutorialProfile.compeletedStory.Count >= 12");

    // StopMusic is called on the concrete manager, and the reference cast throws if the service is
    // some other class. The wait lets sounds that are still playing run out, or one ending between
    // the two counts would hide the new one.
    dynamic_cast<AudioManager&>(Service<IAudioManager>()).StopMusic();
    tester.Wait(2);
    for (const char* button : {"MusicButton", "SoundButton"}) {
        const std::ptrdiff_t before = PlayingSources();
        // Without a finger, whose click would sound too.
        FindActive(button)->Require<Button>().onClick.Invoke();
        tester.Step();
        EXPECT_EQ(PlayingSources(), before + 1) << button;
    }

    Play("tap AdButton\nwait-for object HouseAd within 2");
}

TEST_F(TestScene, TheReportTestersWriteToTheirServices) {
    // The fatal and non-fatal tests log errors on purpose, which have to be announced to the
    // tester beforehand.
    tester.AllowError("Crash reporter test");
    Watch(Shared<Sdks>().crashReporter.journal);
    Play("tap NonFatalButton\ntap FatalButton");
    EXPECT_THAT(sent, ElementsAre("log | Sending non-fatal Crashlytics test.",
                                  "non_fatal | Crash reporter test: non-fatal | non_fatal",
                                  "log | Forcing fatal Crashlytics test crash.",
                                  "fatal | Crash reporter test: fatal | fatal_crash"));

    Watch(Shared<Sdks>().appEvents.journal);
    Play("tap AppEventButton");
    EXPECT_THAT(sent, Contains("test_event | test_scene | " + std::string(Shared<Device>().app.version)));
}

TEST_F(TestScene, ThePitySimulationRepeatsItselfAndKeepsEachGuarantee) {
    const auto run = [] {
        // Each run has its own log, so the second list does not contain the first.
        const CapturedLog log;
        CallAction(*FindActive("PityButton"), "RunPitySimulationTest");
        return log.lines;
    };
    const std::vector<std::string> first = run();
    EXPECT_EQ(run(), first);
    // The longest run of misses is allowed to be 5 to 7 for a limit of 6; the closing anchor keeps
    // longer numbers such as 60 from matching.
    EXPECT_THAT(first, Contains(testing::ContainsRegex("CommonItem .* Pity Limit: 6 .* Max Miss Streak: [5-7]$")));
}

TEST_F(TestScene, TheMoverWalksAndJumpsOnlyFromTheGround) {
    auto& body = FindActive("Mover")->Require<Rigidbody>();
    tester.Send(KeyEvent{"Right"});
    tester.Wait(0.2);
    EXPECT_GT(body.Velocity().x, 4);
    // The false marks the release of the key; without it the mover would go on walking during the
    // jump.
    tester.Send(KeyEvent{"Right", false});

    Play("key Space\nwait 0.3");
    const float rising = body.Velocity().y;
    EXPECT_GT(rising, 3);
    Play("key Space\nwait 0.1");
    // The second press comes in mid-air. If it counted as a jump, the upward speed would be
    // renewed, but it must go on falling under gravity.
    EXPECT_LT(body.Velocity().y, rising);
}

TEST_F(TestScene, TheEffectButtonsShowTheirEffects) {
    const CapturedLog log;
    Play("tap BurstButton\ntap NumbersButton\nkey 1");
    // A refused number is logged with this word, so none may appear while the renderer is working.
    EXPECT_EQ(log.Count("rejected"), 0);
    EXPECT_TRUE(FindActive("Number")->Require<ParticleSystem>().IsAlive());
    Play("tap SequenceButton\nwait 0.8");
    // After 0.8 seconds the sequence must have reached its looping part, which is then still
    // emitting.
    EXPECT_TRUE(FindActive("Sequence/Loop")->Require<ParticleSystem>().IsEmitting());
}

}  // namespace
}  // namespace pellowin
