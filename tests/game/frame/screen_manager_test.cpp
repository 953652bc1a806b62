#include "engine/ui/canvas_group.h"
#include "game/frame/events/event_bus.h"
#include "game/frame/events/tick_manager.h"
#include "game/frame/frame_types.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/resource_manager.h"
#include "game/frame/screens/screen_manager.h"
#include "game/frame/screens/screen_overlays.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What happened, in order.
struct Story final : ILogger {
    // Reported errors go into the same list as the notes from Tell, so their place among the other
    // steps is checked too.
    void LogExeption(const std::exception& exception) override { lines.emplace_back(exception.what()); }
    std::vector<std::string> lines;
};

void Tell(std::string line) {
    Shared<Story>().lines.push_back(std::move(line));
}

struct Home final : Screen, IParameterizedScreen {
    std::string_view Name() const override { return "Home"; }
    // Tells only whether data came along, which is enough to see that a refresh passes none.
    void SetScreenData(const std::any& data) override { Tell(data.has_value() ? "data" : "no data"); }
};

// Makes Done callable from the tests, which answer the popup in place of a player.
struct Question final : Popup {
    std::string_view Name() const override { return "Question"; }
    using Popup::Done;
};

struct Bar final : Component, INavigationBar {
    void ToggleScreenButton(std::string_view screenName) override { Tell(fmt::format("tab {}", screenName)); }
};

struct Spot final : Component, ISpotlight {
    void Show(Object&, Vec3, bool, bool) override { GetObject().SetActive(true); }
    void Hide() override { GetObject().SetActive(false); }
};

class ScreenManagerTest : public SceneTest {
protected:
    ScreenManagerTest() {
        StartRoutine(&owner, screens.CreateScreenManager());
        // The manager is built by a routine over several frames. Subscribing only afterwards keeps
        // any state event from that time out of the list.
        RunFrames(3);
        bus.Subscribe(BusKeys::GameStateChanged, &owner, [] { Tell("state"); });
    }

    // Runs while the members are being initialised, as the first argument of the manager, so it is
    // static and uses none of them. Lost and Stray are listed with addresses that have no
    // template, for the test of failed loads.
    static ResourceManager& Catalogue() {
        AddFrameTypes(Types());
        Types().Add<Home>("Home");
        Types().Add<Question>("Question");
        Types().Add<Bar>("Bar");
        Types().Add<Spot>("Spot");
        AddTemplate("Screens/ScreenManager", "children: {Spot: {Spot: {}}}");
        AddTemplate("Screens/NavigationBar", "Bar: {}");
        AddTemplate("Home", "Home: {}");
        AddTemplate("Question", "Question: {}");
        AddData("Catalogue", R"(
          type: ResourceManager
          screens: {type: ResourcesSet, Addresses: [{Name: Home, Address: Home}, {Name: Lost, Address: Gone}]}
          popups: {type: ResourcesSet, Addresses: [{Name: Question, Address: Question}, {Name: Stray, Address: Away}]})");
        return Shared<Assets>().Load<ResourceManager>("Catalogue");
    }

    static std::vector<std::string> Told() { return std::exchange(Shared<Story>().lines, {}); }

    // Names the children of the canvas in their order, which is how the tests see what lies over
    // what.
    std::vector<std::string> Layers() const {
        std::vector<std::string> names;
        for (const Object* child : screens.ScreenCanvas().Children()) names.push_back(child->Name());
        return names;
    }

    Tracked owner;
    EventBus bus;
    // Comes last because it takes the bus, which has to exist before it and outlive it.
    ScreenManager screens{Catalogue(), Shared<Story>(), bus, scene->Create("Ticks").Add<TickManager>()};
};

TEST_F(ScreenManagerTest, AScreenReplacesTheLastAndIsAnnouncedStepByStep) {
    screens.OnScreenChanged.Add(&owner, [](std::string_view name) { Tell(fmt::format("asked {}", name)); });
    screens.ShowScreen("home", true, &owner, [] { Tell("done"); }, 7);
    RunFrames();
    // The request is announced as it was spelled, "home", while the bar gets the screen's own
    // name. The 7 arrives as data before the callback, and the state event closes the sequence.
    EXPECT_THAT(Told(), ElementsAre("asked home", "tab Home", "data", "done", "state"));

    const Ref<Screen> first = screens.CurrentScreen();
    screens.RefreshCurrentScreen();
    RunFrames();
    // A refresh builds a new screen and does not repeat the earlier data or callback; the old
    // screen is gone a frame later.
    EXPECT_THAT(Told(), ElementsAre("asked Home", "tab Home", "no data", "state"));
    EXPECT_FALSE(first);

    // The screen is loaded by now, so it comes without a frame in between, and the bar is already
    // hidden on the next line.
    screens.ShowScreen("Home", false);
    EXPECT_FALSE(screens.ScreenCanvas().FindChild("NavigationBar")->IsActive());
}

TEST_F(ScreenManagerTest, OnePopupLiesBetweenTheBarAndTheSpotlight) {
    screens.ShowPopup("Question");
    screens.ShowPopup("Question");
    screens.ShowScreen("Home", true);
    RunFrames();

    // Two requests leave one Question, and it lies above the screen although it was asked for
    // first.
    EXPECT_THAT(Layers(), ElementsAre("Home", "NavigationBar", "Question", "Spot"));
    EXPECT_TRUE(screens.IsCurrentPopup("QUESTION"));
    // While a popup is open, the screen beneath does not count as the current one.
    EXPECT_FALSE(screens.IsCurrentScreen("Home"));
    EXPECT_FALSE(screens.IsSpotLightEnabled());
    screens.ShowSpotLight(screens.ScreenCanvas(), {}, false, false);
    EXPECT_TRUE(screens.IsSpotLightEnabled());
}

TEST_F(ScreenManagerTest, AnUnknownNameIsReportedAndChangesNothing) {
    screens.ShowPopup("Question");
    RunFrames();
    screens.ShowScreen("Nowhere", true, &owner, [] { Tell("done"); });
    screens.ShowPopup("Nothing");
    // Long enough for a state event to show up if the failed requests had closed the popup. The
    // callback of the failed screen is not called either.
    RunFrames(5);

    EXPECT_THAT(Told(), ElementsAre("Screen Not Found Nowhere", "Popup Not Found Nothing"));
    EXPECT_TRUE(screens.IsEnyPopupActive());
}

TEST_F(ScreenManagerTest, ATemplateThatTheCatalogueListsButCannotLoadIsReportedOnceByTheCatalogue) {
    for (int time = 0; time < 2; ++time) {
        screens.ShowScreen("Lost", true);
        screens.ShowPopup("Stray");
        RunFrames(2);
    }

    // The manager adds no report of its own. Two rounds leave one error for each address, from the
    // catalogue.
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("'Gone'"), testing::HasSubstr("'Away'")));
}

TEST_F(ScreenManagerTest, NothingTakesATapWhileAScreenOrPopupIsOnItsWay) {
    // Asks on a child of the canvas, so it sees a block that is set further up.
    const auto isOpen = [this] { return CanvasGroup::AllowsInteraction(*screens.ScreenCanvas().FindChild("Spot")); };
    EXPECT_TRUE(isOpen());

    screens.ShowScreen("Home", true);
    screens.ShowPopup("Question");
    // Closed from the request on, before any frame has run, and open again once both have arrived.
    EXPECT_FALSE(isOpen());
    RunFrames();
    EXPECT_TRUE(isOpen());

    // Both are loaded now, and come at once.
    screens.ShowPopup("Question");
    screens.RefreshCurrentScreen();
    EXPECT_TRUE(isOpen());

    // Neither an unknown name nor a block leaves it closed.
    screens.ShowScreen("Nowhere", true);
    screens.SetBlockShowingPopup(true);
    screens.ShowPopup("Question");
    EXPECT_TRUE(isOpen());
    // Drops the lines of this test, among them the report about the unknown screen.
    Told();
}

TEST_F(ScreenManagerTest, AnAnswerReachesOnlyALivingOwner) {
    auto asker = std::make_unique<Tracked>();
    // The answer has to be a const char*, as a string literal gives; any_cast throws for any other
    // type.
    screens.ShowPopup("Question", asker.get(),
                      [](const std::any& answer) { Tell(std::any_cast<const char*>(answer)); });
    RunFrames();

    screens.CurrentPopup()->As<Question>()->Done("first");
    // The popup is still the current one and can be answered again, but its asker is gone, so the
    // second answer is told to nobody.
    asker.reset();
    screens.CurrentPopup()->As<Question>()->Done("second");
    EXPECT_THAT(Told(), ElementsAre("first"));
}

TEST_F(ScreenManagerTest, ClosesInARowAreAnnouncedOnceThreeFramesAfterTheLast) {
    screens.ShowPopup("Question");
    RunFrames();
    // Replacing the popup is the first close and the block two lines below, one frame later, is
    // the second. Had the first kept its own count, its event would fall within the three frames
    // that are expected to be silent. It comes once, in the fourth frame after the second close.
    screens.ShowPopup("Question");
    RunFrames();
    screens.SetBlockShowingPopup(true);
    RunFrames(3);
    EXPECT_THAT(Told(), IsEmpty());

    RunFrames();
    EXPECT_THAT(Told(), ElementsAre("state"));
    RunFrames(5);
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(ScreenManagerTest, ABlockAlsoStopsAPopupThatIsStillLoading) {
    screens.ShowPopup("Question");
    // Set before the popup has loaded, so there is nothing to close yet; the popup must be dropped
    // when it arrives.
    screens.SetBlockShowingPopup(true);
    RunFrames();
    EXPECT_FALSE(screens.IsEnyPopupActive());
}

}  // namespace
}  // namespace pellowin
