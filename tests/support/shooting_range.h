#pragma once

#include <deque>

#include "engine/physics/collider.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower.h"
#include "game/data/profiles/tower_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/run/tower/tower_movement_controller.h"
#include "support/dummy_target.h"
#include "support/game_test.h"

namespace pellowin {

/// A run of the real game in which the tower stands still on an empty road and no hit is critical.
class ShootingRange : public GameTest {
protected:
    static constexpr float kDummyHP = 100000;

    void OpenRange() {
        Profile<TowerProfile>().SetCRIT_CHANCE(0);
        Service<ITower>().TowerObject().Require<TowerMovementController>().SetEnabled(false);
        Service<IGameService>().OnIsPlayingChanged.Invoke(true);
        for (const auto& checkPoint : Service<ICheckPointRegistry>().Values()) checkPoint->DeadWithoutNotify();
        tester.Wait(0.1);
    }

    /// A registered enemy that stands still.
    DummyTarget& PlaceDummy(Vec2 position, Vec2 size = {1, 1}) {
        Object& object = Scene::Current().Create("Dummy");
        object.SetPosition(position);
        object.SetLayer(Layers::Current().IndexOf("Enemy1"));
        object.Add<BoxCollider>().SetSize(size);
        DummyTarget& dummy = object.Add<DummyTarget>();
        dummy.hp = kDummyHP;
        Service<IEnemyRegistry>().Add(&dummy);
        return dummy;
    }

    static float DamageTaken(const DummyTarget& dummy) { return kDummyHP - dummy.hp; }

    /// Counts up whenever the event is published from now on.
    template <class... Payload>
    int& Count(BusKey<Payload...> key) {
        int& count = counts.emplace_back();
        Service<IEventBus>().Subscribe(key, &tester, [&count](const Payload&...) { ++count; });
        return count;
    }

    template <class T>
    static T* Find() {
        return Scene::Current().Root().GetInChildren<T>();
    }

private:
    std::deque<int> counts;
};

}  // namespace pellowin
