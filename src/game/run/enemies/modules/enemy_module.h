#pragma once

#include "engine/animation/state_module.h"

namespace pellowin {

class EnemyController;
class Object;

/// The base of the modules from which designers compose an enemy's behaviour. It finds the enemy on or above the
/// animator at the first entry; without one the module is idle. An update is one fixed step.
class EnemyModule : public StateModule {
public:
    void OnStateEnter(Animator& stateMachine) final;
    void OnStateUpdate(Animator&) final;

protected:
    /// The step as the enemy feels it, slowed or frozen.
    Seconds ScaledStep() const;
    /// 0 while the enemy has no statistics.
    float Statistic(std::string_view name) const;

    // Set whenever `Enter` or `Update` runs.
    Animator* animator = nullptr;
    Ref<EnemyController> enemy;

private:
    virtual void Enter() {}
    virtual void Update() {}
};

}  // namespace pellowin
