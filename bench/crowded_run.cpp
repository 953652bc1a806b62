/*
 * Brings the game into a steady, crowded state that can be timed. The saved profiles are set
 * before the play button is tapped, because the run is to start from them; the checkpoints and the
 * tower's health are dealt with once the run is on. The crowd then comes from the game's own pool,
 * and a last wait lets it settle before the constructor returns.
 */
#include "crowded_run.h"

#include "engine/assets/assets.h"
#include "game/contracts/i_tower.h"
#include "game/contracts/run_registries.h"
#include "game/frame/resources/i_pool_system.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/enemies/lanes.h"
#include "playtest/game_view.h"
#include "playtest/profile_query.h"

namespace pellowin {
namespace {

constexpr int kLanes = 4;
constexpr int kColumns = 10;
constexpr float kEndlessHealth = 1e9f;
constexpr double kSettlingSeconds = 10;

constexpr const char* kSixWeapons = R"({"Blocks":[{"WeaponData":{"WeaponName":0}},{"WeaponData":{"WeaponName":3}},
    {"WeaponData":{"WeaponName":1}},{"WeaponData":{"WeaponName":2}},{"WeaponData":{"WeaponName":4}},
    {"WeaponData":{"WeaponName":5}}]})";

}  // namespace

CrowdedRun::CrowdedRun(int enemyCount) {
    // The run has to start first: SpawnCrowd measures its positions from the tower and takes its
    // enemies from the pool service.
    StartRun();
    SpawnCrowd(enemyCount);
    tester.Wait(kSettlingSeconds);
}

int CrowdedRun::LiveEnemies() const {
    return ServiceOfGame<IEnemyRegistry>().Count();
}

void CrowdedRun::StartRun() {
    tester.Given("TutorialProfile", FinishedTutorialJson());
    tester.Given("TowerProfile", R"({"blocks":6,"hp":1000000})");
    tester.Given("TowerStructureProfile", kSixWeapons);
    tester.Tap("PlayButton");
    tester.Wait(0.5);
    for (const auto& checkPoint : ServiceOfGame<ICheckPointRegistry>().Values()) checkPoint->DeadWithoutNotify();
    // Health this large keeps damage from ending the run while it is measured. The crowd gets the
    // same value, so its size stays constant too.
    for (const auto& part : ServiceOfGame<ITowerDamagebleRegistry>().Values()) part->SetHP(kEndlessHealth);
}

void CrowdedRun::SpawnCrowd(int enemyCount) {
    const Template& walker = Shared<Assets>().Load<Template>("Worlds/ZombieCity/Enemies/Walker");
    const float front = ServiceOfGame<ITower>().PositionX() + 3;
    for (int i = 0; i < enemyCount; ++i) {
        // The lane changes fastest, then the column, then the row, so each row holds 40 enemies.
        // For i = 57 that gives lane 1, column 4 and row 1, which is 4.8 beyond the front and at
        // height 4.2.
        const int lane = i % kLanes;
        const int column = i / kLanes % kColumns;
        const int row = i / kLanes / kColumns;
        Object& object = ServiceOfGame<IPoolSystem>().Instantiate(walker, nullptr);
        PutInLane(object, {front + 1.2f * column, 2 + 2.2f * row}, lane);
        EnemyController& enemy = object.Require<EnemyController>();
        enemy.Setup({});
        enemy.SetHP(kEndlessHealth);
    }
}

}  // namespace pellowin
