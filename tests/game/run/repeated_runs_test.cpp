/*
 * Plays runs again and again in one process and compares what the scene holds afterwards. Play is
 * started and stopped by invoking the playing-changed event directly, and simulated time then
 * passes through the tester. One test replays seeds and compares the enemies, the other looks for
 * objects that pile up from run to run.
 */
#include "game/contracts/i_game_service.h"
#include "game/run/enemies/enemy_controller.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

class RepeatedRunsTest : public GameTest {
protected:
    RepeatedRunsTest() { Play("given tutorial-done"); }

    void RunFor(double seconds) {
        Service<IGameService>().OnIsPlayingChanged.Invoke(true);
        tester.Wait(seconds);
    }

    /// What is switched on, which leaves out the pool's stock.
    static int CountActiveObjects() {
        int count = 0;
        // The comma expression counts the object and then yields false, so the visitor never
        // reports a match that could end the visit.
        Scene::Current().Root().Visit(Search::ActiveOnly, [&](Object&) { return ++count, false; });
        return count;
    }
};

TEST_F(RepeatedRunsTest, TheSameSeedGivesTheSameRun) {
    const auto enemiesOf = [&](std::uint64_t seed) {
        tester.Quit();
        tester.Settings().seed = seed;
        RunFor(20);
        std::vector<float> facts;
        for (const EnemyController* enemy : Scene::Current().Root().GetAllInChildren<EnemyController>()) {
            facts.insert(facts.end(), {enemy->Position().x, enemy->Position().y, enemy->HP()});
        }
        return facts;
    };
    // The very first start draws the level's weapons.
    tester.WaitForStartUp();
    const std::vector<float> first = enemiesOf(7);
    EXPECT_EQ(enemiesOf(7), first);
    // This also guards the check above: two empty lists would be equal, but they would fail here.
    EXPECT_NE(enemiesOf(8), first);
}

TEST_F(RepeatedRunsTest, TenRunsLeaveNothingBehind) {
    tester.WaitForStartUp();
    std::vector<int> active;
    std::vector<std::size_t> all;
    for (int run = 0; run < 10; ++run) {
        // Each run starts from the same random state, so that the counts can be compared exactly.
        Random() = Rng(1);
        RunFor(15);
        Service<IGameService>().OnIsPlayingChanged.Invoke(false);
        tester.Wait(6);
        active.push_back(CountActiveObjects());
        all.push_back(Scene::Current().ObjectCount());
    }
    EXPECT_THAT(active, testing::Each(active.front()));
    // Compares the tenth run with the sixth (index 10 / 2 = 5), so objects first made in the early
    // runs are tolerated but later growth is not.
    EXPECT_EQ(all.back(), all[all.size() / 2]);
}

}  // namespace
}  // namespace pellowin
