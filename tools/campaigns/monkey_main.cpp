/*
 * Plays the game at random for a number of minutes, and fails if what it holds at rest passes
 * fixed limits. RunCampaign prepares a saved game by the seed, waits for start-up, then alternates
 * rounds of play with a return home, a pause and CheckFootprint. One whole run follows at the end.
 * Meanwhile Tally listens to the game's signals, and its counts are printed last.
 */
#include <malloc.h>

#include <map>

#include "app/options.h"
#include "campaigns/erratic_player.h"
#include "campaigns/starting_save.h"
#include "engine/render/display.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/frame/events/event_bus.h"
#include "game/frame/screens/popup.h"
#include "game/frame/screens/screen_manager.h"
#include "playtest/playtester.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace pellowin {
namespace {

constexpr double kRoundSeconds = 600;
/// Longer than any effect lasts.
constexpr double kSettleSeconds = 6;

// Under the address sanitizer the allocator is replaced, so its own counter is asked. Otherwise
// hblkhd has to be added, because large blocks are mapped on their own and are missing from
// uordblks.
std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

// Objects of the same name share one entry, so three called A read " A=3". The leading space lets
// the list follow directly on the failure's message.
std::string TopLevelObjects() {
    std::map<std::string, int> counts;
    for (const Object* object : Scene::Current().Root().Children()) ++counts[object->Name()];
    std::string list;
    for (const auto& [name, count] : counts) list += fmt::format(" {}={}", name, count);
    return list;
}

/// What the game holds while it rests on the preparation screen. Templates load as worlds are met, and a pool keeps
/// the largest crowd of the level for its next run, so no length of play may lead past these limits.
void CheckFootprint() {
    constexpr std::size_t kMostActiveObjects = 700;
    constexpr std::size_t kMostObjects = 10'000;
    constexpr std::size_t kMostKilobytes = 36'000;

    std::size_t active = 0;
    Scene::Current().Root().Visit(Search::ActiveOnly, [&](Object&) {
        ++active;
        return false;
    });
    const std::size_t objects = Scene::Current().ObjectCount();
    const std::size_t kilobytes = HeapBytes() / 1024;
    fmt::print("minute={:.0f} active={} objects={} kilobytes={}\n", Time::RealNow() / 60, active, objects, kilobytes);
    // Flushed so that the figures are out before a failure below, or a crash in the next round,
    // ends the program.
    std::fflush(stdout);
    if (active > kMostActiveObjects || objects > kMostObjects || kilobytes > kMostKilobytes) {
        throw PlaytestFailure("the game keeps growing; its top-level objects are" + TopLevelObjects());
    }
}

/// Counts where the player got to, which shows whether a campaign was worth its time.
class Tally final : public Tracked {
public:
    Tally() {
        // The cast to a reference throws std::bad_cast if the service is of another class.
        auto& screens = dynamic_cast<ScreenManager&>(ServiceOfGame<IScreenManager>());
        screens.OnScreenChanged.Add(this, &Tally::Count);
        ServiceOfGame<EventBus>().OnPublished.Add(this, &Tally::Count);
        ServiceOfGame<ITowerStructureService>().OnBlockEndDrag.Add(this, [this](int) { Count("BlockDragged"); });
        Scene::Current().AddSystem(Phase::Layout, this, [this, &screens] {
            Popup* popup = screens.CurrentPopup();
            // The system runs again and again, so a popup counts only when it differs from the one
            // seen last time. One that stays open counts once, and after it has been seen closed
            // it counts again.
            if (popup && popup != lastPopup.Get()) Count(popup->Name());
            lastPopup = popup;
        });
    }

    std::map<std::string, int> counts;

private:
    void Count(std::string_view name) { ++counts[std::string(name)]; }

    Ref<Popup> lastPopup;
};

void RunCampaign(const Options& options) {
    const std::optional<double> minutes = ParseNumber<double>(options.operands.front());
    if (!minutes) throw UsageError("MINUTES must be a number");
    const std::uint64_t seed = options.seed.value_or(0);
    Playtester tester({.seed = seed}, options.dataDirectory);
    if (options.dataDirectory) tester.KeepLogFile();
    // The save has to be in place before start-up, while the player and the tally below come after
    // it, since Tally looks up running services and the current scene.
    Give(tester, StartingSaveOf(seed));
    tester.WaitForStartUp();

    ErraticPlayer player(tester);
    const Tally tally;
    // This is a point on the clock and not a span from here, so time spent on start-up counts
    // toward the minutes.
    const double end = *minutes * 60;
    while (Time::RealNow() < end) {
        // The last round is cut short at the end: 25 minutes make two rounds of about 600 seconds
        // and a shorter third.
        const double roundEnd = std::min(end, Time::RealNow() + kRoundSeconds);
        while (Time::RealNow() < roundEnd) {
            player.PlayALittle();
            // All of drawing that needs no window.
            Shared<Display>().Compose();
        }
        player.GoHome();
        // Without this pause, effects still playing would be counted as part of the resting game.
        tester.Wait(kSettleSeconds);
        CheckFootprint();
    }
    player.PlayWholeRun();
    for (const auto& [name, count] : tally.counts) fmt::print("reached {} {}\n", name, count);
    tester.Quit();
}

}  // namespace
}  // namespace pellowin

int main(int argc, char** argv) {
    const pellowin::ProgramInfo program{"pellowin-monkey", "MINUTES",
                                        "Plays at random for that much game time, and fails on an error, a dead end or "
                                        "growth. The seed also picks the saved game."};
    return pellowin::RunProgram(program, argc, argv, pellowin::RunCampaign);
}
