/*
 * Checks when startup callbacks run, how services and single instances are found, and what is
 * written when something fails or the app ends. Callbacks registered before BecomeReady wait in a
 * queue, and later ones run at once. The last tests use a whole running game and read its crash
 * file and stored preferences.
 */
#include "core/json.h"
#include "game/data/profiles/hero_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/debug_logger.h"
#include "game/frame/events/event_bus.h"
#include "game/frame/singleton.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BootstrapperTest : public SceneTest {
protected:
    // Registers a callback that appends one letter, so `order` shows which callbacks ran and in
    // what sequence.
    void Note(Owner owner, char name) {
        Bootstrapper::OnReadyAddListener(owner, [this, name] { order += name; });
    }

    Tracked owner;
    std::string order;
};

TEST_F(BootstrapperTest, CallbacksWaitInOrderAndLaterOnesRunAtOnce) {
    int installs = 0;
    // The installer starts with the first registration and must not start again for later ones.
    Bootstrapper::SetInstaller([&] { return ++installs, Delayed(0, {}); });
    Note(&owner, 'a');
    // The temporary owner dies at the end of this statement, so its callback is dropped and 'x'
    // never appears.
    Note(std::make_unique<Tracked>().get(), 'x');
    // The inner callback is added while the queue is being run and executes at once, which puts
    // 'b' ahead of the waiting 'c'.
    Bootstrapper::OnReadyAddListener(&owner, [&] { Note(&owner, 'b'); });
    Note(&owner, 'c');
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(order, "");

    EXPECT_TRUE(Bootstrapper::BecomeReady());
    Note(&owner, 'd');
    EXPECT_EQ(order, "abcd");
}

TEST_F(BootstrapperTest, ServicesAreLookedUpWhenTheCallbackRuns) {
    DebugLogger stale;
    IEventBus* bus = nullptr;
    // Starts as non-null to prove that an unregistered service is actively set to nullptr.
    ILogger* logger = &stale;
    Bootstrapper::Inject(&owner, bus, logger);

    Shared<ProjectContext>().AddService<IEventBus, EventBus>();
    const EventBus& replacement = Shared<ProjectContext>().AddService<IEventBus, EventBus>();
    Bootstrapper::BecomeReady();

    EXPECT_EQ(bus, &replacement);
    EXPECT_EQ(logger, nullptr);
    // A reference parameter cannot express a missing service, so this form throws instead.
    EXPECT_THROW(Bootstrapper::OnReadyAddListener(&owner, [](ILogger&) {}), std::logic_error);
}

TEST_F(BootstrapperTest, AFailingCallbackIsLoggedAndTheOnesBehindItStillRunInOrder) {
    Note(&owner, 'a');
    Bootstrapper::OnReadyAddListener(&owner, [] { throw std::runtime_error("first broken"); });
    Note(&owner, 'b');
    Bootstrapper::OnReadyAddListener(&owner, [] { throw std::runtime_error("second broken"); });
    Note(&owner, 'c');

    // The result reports the failures, but the state is ready all the same: 'd' runs immediately.
    EXPECT_FALSE(Bootstrapper::BecomeReady());
    Note(&owner, 'd');
    EXPECT_EQ(order, "abcd");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("first broken"), HasSubstr("second broken")));
}

struct Keeper final : SingletonComponent<Keeper> {
    // Instance() is called while the object is still being created and must return that same
    // object, not start a second one.
    void OnCreate() override { foundItself = &Instance() == this; }
    bool foundItself = false;
};

struct Rules final : SingletonAsset<Rules> {};

TEST_F(BootstrapperTest, SingleInstancesAreFoundByTheNameOfTheirType) {
    Types().Add<Keeper>("Keeper");
    Types().Add<Rules>("Rules");
    EXPECT_TRUE(Keeper::Instance().foundItself);
    EXPECT_EQ(Keeper::Instance().GetObject().Name(), "Keeper");

    // The asset is null until data of that name exists, and the earlier failed lookup must not be
    // remembered.
    EXPECT_EQ(Rules::Instance(), nullptr);
    AddData("Rules", "type: Rules");
    EXPECT_NE(Rules::Instance(), nullptr);
}

using CrashReportTest = GameTest;

TEST_F(CrashReportTest, CaughtAndEscapedExceptionsAreWrittenDownAsSuch) {
    tester.AllowError("broken");
    // Try catches this exception, so it is recorded as non-fatal, while the one below escapes its
    // routine and counts as fatal. The quotes in the message must survive being written as JSON
    // and parsed back.
    Service<ILogger>().Try([] { throw std::runtime_error("a \"broken\" service"); });
    InvokeAfter(Owner::Forever(), 0, [] { throw std::runtime_error("a broken routine"); });
    tester.Wait(0.1);

    std::ifstream file(tester.DataPath() / "analytics/crashes.jsonl");
    std::vector<std::string> reports;
    for (std::string line; std::getline(file, line);) {
        const DataNode report = ParseJson(line);
        reports.push_back(report.Find("event")->text + ": " + report.Find("parameters")->Find("message")->text);
    }
    EXPECT_THAT(reports, ElementsAre("non_fatal: a \"broken\" service", "fatal: a broken routine"));
}

using AppEndTest = GameTest;

TEST_F(AppEndTest, SavesWhatWasNeverSaved) {
    Profile<HeroProfile>().SetGems(77);
    // Nothing saved the gems before this, so the value read afterwards depends on quitting to
    // store it.
    tester.Quit();
    EXPECT_EQ(Profile<HeroProfile>().Gems(), 77);
}

TEST_F(AppEndTest, GoingToTheBackgroundSavesEverythingToDisk) {
    Profile<HeroProfile>().SetGems(77);
    const Preferences& preferences = *tester.GetDevice().preferences;
    Play("background");
    EXPECT_THAT(preferences.GetString("HeroProfile"), HasSubstr(R"("gems":77)"));
    // Setting the preference is not enough: it must also have been flushed by the time the app is
    // in the background.
    EXPECT_FALSE(preferences.HasUnflushedChanges());
}

}  // namespace
}  // namespace pellowin
