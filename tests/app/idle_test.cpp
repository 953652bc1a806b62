/*
 * Plays up to a quiet battle screen and counts the memory allocations made while it runs. Each
 * measurement is made twice and only the second counts, because buffers may still grow to their
 * full size during the first.
 */
#include "engine/render/display.h"
#include "support/allocation_count.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using Idle = GameTest;

TEST_F(Idle, TheBattleScreenAllocatesNothing) {
    Play(R"(given tutorial-done
            given TowerStructureProfile {"Blocks":[{"WeaponData":{"WeaponName":1}},{}]}
            wait-for screen BattleScreen
            wait 5)");
    const auto allocationsIn = [this](int frames, const auto& show) {
        const std::size_t before = allocationCount;
        for (int frame = 0; frame < frames; ++frame) {
            tester.Step();
            show();
        }
        return allocationCount - before;
    };
    const auto compose = [] { Shared<Display>().Compose(); };
    const auto draw = [this] { tester.Picture(); };

    // The same 300 frames as below, with the count thrown away.
    allocationsIn(300, compose);
    EXPECT_EQ(allocationsIn(300, compose), 0u);
    allocationsIn(5, draw);
    // Five pictures may cost five allocations, so drawing itself must add none.
    EXPECT_EQ(allocationsIn(5, draw), 5u) << "one for each picture's own pixels";
}

}  // namespace
}  // namespace pellowin
