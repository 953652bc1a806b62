#pragma once

#include "core/signal.h"
#include "game/contracts/i_damageable.h"
#include "game/contracts/i_weapon.h"

namespace pellowin {

class CheckPointController;

/// The live things of one kind in a run. Each adds itself, and removes itself before it goes.
template <class T>
class IRunRegistry {
public:
    using Snapshot = typename StableList<Ref<T>>::Snapshot;

    virtual ~IRunRegistry() = default;

    virtual int Count() const = 0;
    /// Those there are now. The registry may change while they are walked.
    virtual Snapshot Values() const = 0;
    virtual void Add(Ref<T> item) = 0;
    virtual void Remove(Ref<T> item) = 0;
    virtual void Clear() = 0;
};

/// The standing checkpoints by ascending stage. Only the first is enabled.
class ICheckPointRegistry : public IRunRegistry<CheckPointController> {
public:
    static constexpr int kStagesOnTheWay = 5;

    /// Those of the five stages on the way, which leaves out the boss's.
    virtual int StageCount() const = 0;
    /// How far a run has come, as its reports count: 1 while all five stages stand, and 6 once they have fallen.
    int CheckPointNumber() const { return kStagesOnTheWay + 1 - StageCount(); }
};

/// The enemies that can be aimed at, each once.
class IEnemyRegistry : public IRunRegistry<IDamageable> {};

/// The tower's blocks and its hero.
class ITowerDamagebleRegistry : public IRunRegistry<IDamageable> {};

/// The weapons that the tower carries.
class ITowerWeaponRegistry : public IRunRegistry<IWeapon> {
public:
    /// After each `Add` and `Remove`.
    Signal<> OnRegistryChanged;
};

}  // namespace pellowin
