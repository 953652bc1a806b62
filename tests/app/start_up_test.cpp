/*
 * Tests the start of the game as the player sees it, and how its clock goes on from one run to the
 * next. Watch records the loading screen frame by frame until it is gone, and the tests compare
 * that record with kTitles. The place of a title in that list gives the percentage and the fill
 * that belong to it, so the order of the list matters.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/bootstrapper.h"
#include "game/trustedtime/trusted_time_clock.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;

/// Each moves the bar on by a fortieth.
const std::vector<std::string> kTitles{
    "Initializing Trusted Time ...",
    "Loading Camera ...",
    "Initializing Pool System ...",
    "Initializing Event Bus ...",
    "Initializing Notification Service ...",
    "Initializing Tick Manager ...",
    "Initializing Logger ...",
    "Loading Resource Manager ...",
    "Creating Screen Manager ...",
    "Opening Battle Screen ...",
    "Loading Player Profile ...",
    "Initializing Payment Service ...",
    "Loading Reward System ...",
    "Loading Tower Upgrade Data ...",
    "Initializing Tower Structure ...",
    "Initializing Hero Service ...",
    "Initializing Weapon Service ...",
    "Loading Chest Service ...",
    "Initializing Checkpoint Registry ...",
    "Initializing Game Service ...",
    "Loading Weapons For Levels ...",
    "Loading Level Service ...",
    "Initializing Tower Service ...",
    "Initializing Audio Manager ...",
    "Initializing Vibration Manager ...",
    "Initializing Enemy Registry ...",
    "Initializing Tower Damageable Registry ...",
    "Initializing Tower Weapon Registry ...",
    "Loading Tower ...",
    "Loading Environment ...",
    "Initializing Ads Manager ...",
    "Loading Product Service ...",
    "Initializing Shop Service ...",
    "Loading Enemy State Repository ...",
    "Initializing Tower Perks ...",
    "Initializing Tutorial Manager ...",
    "Initializing Pop Number ...",
    "Registering Event Listeners ...",
    "Finalizing ...",
    "Done",
};

/// The loading screen in one frame.
struct Sight {
    // Holds the text's key, not the words on the screen, so that it can be compared with kTitles.
    std::string title;
    std::string percentage;
    float fill = 0;
};

class StartUp : public GameTest {
protected:
    template <class T>
    static const T* Part(const Object& screen, std::string_view name) {
        // The part must exist: the result of the search is dereferenced without a test.
        const auto parts = screen.GetAllInChildren<T>();
        return *std::ranges::find(parts, name, [](const T* part) { return part->GetObject().Name(); });
    }

    // Waits for the loading screen, then takes down one Sight per look until the screen no longer
    // exists.
    std::vector<Sight> Watch() {
        Play("wait-for object LoadingScreen");
        const Ref<Object> screen = FindActive("LoadingScreen");
        const Text& title = *Part<Text>(*screen, "Title");
        const Text& percentage = *Part<Text>(*screen, "Percentage");
        const Image& bar = *Part<Image>(*screen, "Fill");
        std::vector<Sight> sights;
        const auto look = [&] {
            // The references to the parts are valid only as long as the screen, so it is tested
            // before they are read. Once it is gone nothing is recorded and the wait ends.
            if (screen) sights.push_back({title.Key(), percentage.GetText(), bar.FillAmount()});
            return !screen;
        };
        tester.WaitUntil(look, "the end of the loading screen");
        return sights;
    }
};

TEST_F(StartUp, ShowsItsTitlesInOrderWithABarThatFollowsThem) {
    const std::vector<Sight> sights = Watch();

    // Steps that wait for nothing share a frame; the percentage tells that none of those is missing.
    std::set<std::ptrdiff_t> stepsSeen{0};
    float lastFill = 0;
    for (const Sight& sight : sights) {
        SCOPED_TRACE(sight.title);
        // Counts from 1, so "Done" is step 40. A title that is not in the list gives 41, and the
        // percentage then does not match.
        const std::ptrdiff_t step = std::ranges::find(kTitles, sight.title) - kTitles.begin() + 1;
        // Steps may repeat from frame to frame or be skipped, but never go back.
        ASSERT_GE(step, *stepsSeen.rbegin());
        stepsSeen.insert(step);
        // Step 1 is worth 2.5 and is shown as 2%, which the tolerance of 0.5 allows for; step 40
        // gives 100.
        EXPECT_NEAR(std::stod(sight.percentage), 2.5 * static_cast<double>(step), 0.5);
        // The bar may lag behind the step that is shown, but not run ahead of it.
        EXPECT_LE(sight.fill, static_cast<float>(step) / 40);
        // The bar never shrinks and grows by at most a sixtieth per frame, so it glides even when
        // several steps finish at once.
        EXPECT_THAT(sight.fill - std::exchange(lastFill, sight.fill),
                    testing::AllOf(testing::Ge(0), testing::Le(0.0167)));
    }
    // The 0 from the start is counted too, so this asks for at least twelve different steps.
    EXPECT_GT(stepsSeen.size(), 12u);
    EXPECT_EQ(sights.front().percentage, "2%");
    EXPECT_EQ(sights.back().percentage, "100%");
    EXPECT_GT(sights.back().fill, 0.99);
    EXPECT_NEAR(static_cast<double>(std::ranges::count(sights, "Done", &Sight::title)), 60, 2) << "for a second";
    EXPECT_TRUE(IsShowingScreen("BattleScreen"));
}

TEST_F(StartUp, EndsEvenWhenAReadyCallbackThrows) {
    // The error is expected, and must be announced before it occurs so that it does not fail the
    // test.
    tester.AllowError("a faulty part");
    tester.Start();
    // Added after the start but before loading is over, so that the callback is called when the
    // game gets ready.
    Bootstrapper::OnReadyAddListener(Owner::Forever(), [] { throw std::runtime_error("a faulty part"); });
    EXPECT_EQ(Watch().back().title, "Done");
    EXPECT_TRUE(Bootstrapper::IsReady());
}

TEST(ScriptedPlayer, GoesOnFromTheTimeThatTheRealGameLastKnew) {
    const TemporaryFolder data;
    // Each call runs a new game on the same folder and ends it on return, so the next one has only
    // the saved files to go on.
    const auto trustedTimeAtStartUp = [&](std::chrono::hours absence) {
        Playtester tester({}, data.Path());
        tester.AdvanceClock(absence);
        tester.WaitForStartUp();
        return TrustedTimeClock::TryGetEconomyUtcNow().value();
    };
    const UtcTime earlier = trustedTimeAtStartUp(1000h);
    // The real game leaves only its anchor.
    ASSERT_TRUE(std::filesystem::remove(data / "virtual-clock"));
    // No time passes before the second start, so only the time kept in the folder can bring the
    // clock up to the earlier one.
    EXPECT_GE(trustedTimeAtStartUp(0h), earlier);
}

}  // namespace
}  // namespace pellowin
