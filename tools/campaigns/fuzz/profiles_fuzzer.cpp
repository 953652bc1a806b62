// Stores each line under its name, starts the game, and plays with whatever it accepted: every tab, then a run.

#include "campaigns/erratic_player.h"
#include "campaigns/fuzz/json_mutator.h"
#include "playtest/monkey.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

constexpr double kSecondsOnTab = 1.5;
constexpr double kSecondsInRun = 8;

void PlayWith(std::string_view input) {
    Playtester tester({.seed = static_cast<std::uint64_t>(HashName(input))});
    for (const JsonLine& line : SplitJsonLines(input)) tester.Given(line.name, line.json);
    tester.Start();
    tester.Wait(0.2);
    // A profile that was refused starts afresh, and that is played often enough.
    if (tester.HeardLog("starts afresh")) return tester.Quit();

    ErraticPlayer player(tester);
    for (const char* tab : {"Shop", "Hero", "Weapon", "Tower", "Battle"}) {
        player.GoHome();
        Hands(tester).OpenTab(tab);
        RunMonkey(tester, kSecondsOnTab);
    }
    player.StartRun();
    tester.Wait(kSecondsInRun);
    player.GoHome();
    tester.Quit();
}

}  // namespace
}  // namespace pellowin

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    pellowin::PlayWith({data, size});
    return 0;
}
