/*
 * Fixture and helpers for tests that need live enemies in a real run. The constructor loads the
 * game and starts a run, then takes the tower out of play; from there a test clears checkpoints,
 * spawns enemies from the pool and adds dummy tower parts as targets. Enemies find those parts
 * through the tower damageable registry, which StartRun leaves empty.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/damage_utility.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/hero/hero_state.h"
#include "support/dummy_target.h"
#include "support/game_test.h"

namespace pellowin {

/// A run of the real game whose tower is switched off, so that nothing moves or shoots but the enemies.
class EnemyTest : public GameTest {
protected:
    static constexpr std::string_view kWalker = "Worlds/ZombieCity/Enemies/Walker";

    EnemyTest() {
        Play("given tutorial-done");
        StartRun();
    }

    // The wait lets the run build its tower before it is switched off. The registry is cleared as
    // well, so that enemies do not aim at the disabled parts. HeroState goes back to its defaults
    // except for one hit point.
    void StartRun() {
        Service<IGameService>().OnIsPlayingChanged.Invoke(true);
        tester.Wait(0.1);
        Service<ITower>().TowerObject().SetActive(false);
        Service<ITowerDamagebleRegistry>().Clear();
        Shared<HeroState>() = {.HeroHP = 1};
    }

    // Takes the first entry of the registry, so at least one checkpoint must be left.
    CheckPointController& LiveCheckPoint() { return **Service<ICheckPointRegistry>().Values().begin(); }

    // The loop ends because a dying checkpoint leaves the registry and the next one becomes first.
    void ClearRoad(int checkpointsLeft = 0) {
        while (Service<ICheckPointRegistry>().Count() > checkpointsLeft) LiveCheckPoint().DeadWithoutNotify();
    }

    /// In the front lane.
    EnemyController& SpawnEnemy(std::string_view path, float x, std::vector<TemplateRef> shots = {}) {
        Object& object = Service<IPoolSystem>().Instantiate(Shared<Assets>().Load<Template>(path), nullptr);
        object.SetPosition({x, 0.25f});
        auto& enemy = object.Require<EnemyController>();
        enemy.SetLane(LayerMask::Of({"Ground1", "Enemy1"}), LayerMask::Of({"Enemy1"}));
        enemy.Setup(shots);
        return enemy;
    }

    /// A walker that runs nothing but these modules, once it is set up.
    EnemyController& SpawnWithModules(const std::string& modules, float x = 8) {
        // The walker's animator is replaced by two states. Pooled runs no modules, and the Inited
        // trigger leads to Busy, which runs the given ones. The text is spliced into the braces,
        // so it must be a list of YAML flow entries such as "Name: {}".
        const std::string path = AddUnnamedTemplate("extends: " + std::string(kWalker) + R"(
Animator:
  controller:
    type: AnimatorController
    parameters: {Inited: Trigger}
    states: {Pooled: {transitions: [{to: Busy, when: Inited}]}, Busy: {modules: {)" +
                                                    modules + "}}}");
        return SpawnEnemy(path, x);
    }

    // The box is centred on (0, y) and reaches 1.9 to each side and 1.5 up and down. Its huge
    // health keeps it standing through a test.
    DummyTarget& AddTowerPart(float y) {
        Object& object = Scene::Current().Create("Part");
        object.SetPosition({0, y});
        object.SetLayer(Layers::Current().IndexOf("Player"));
        object.Add<BoxCollider>().SetSize({3.8f, 3});
        DummyTarget& part = object.Add<DummyTarget>();
        part.team = Team::Player;
        part.hp = 1e6f;
        Service<ITowerDamagebleRegistry>().Add(&part);
        return part;
    }

    // The damage comes from the player's team. The result tells whether the target took it.
    static bool Hit(IDamageable& target, float damage) {
        return DamageUtility::Damage(target, SimpleDamage(Team::Player, damage));
    }
};

}  // namespace pellowin
