#pragma once

#include <memory>
#include <span>

#include "core/maths.h"

namespace pellowin {

class EnemyController;
class HeroData;

/// Something that holds an enemy for a while.
class IEnemyEffect {
public:
    virtual ~IEnemyEffect() = default;

    virtual void Start(EnemyController& enemy) = 0;
    virtual void End(EnemyController& enemy) = 0;
};

/// Runs the status effects of the enemies. Those of an enemy that dies or goes back to the pool are dropped unended.
class IEnemyEffectService {
public:
    virtual ~IEnemyEffectService() = default;

    /// Starts the effect now, and ends it after that much game time.
    virtual void AddEffect(EnemyController& enemy, std::unique_ptr<IEnemyEffect> effect, Seconds duration) = 0;

    /// The first running effect of that type, or null.
    template <class T>
    T* GetEffect(const EnemyController& enemy) const {
        for (const auto& effect : EffectsOf(enemy)) {
            if (T* found = dynamic_cast<T*>(effect.get())) return found;
        }
        return nullptr;
    }

private:
    virtual std::span<const std::unique_ptr<IEnemyEffect>> EffectsOf(const EnemyController& enemy) const = 0;
};

/// What a grenade does to each enemy that its explosion reaches, besides the damage.
class IEenemyEffector {
public:
    virtual ~IEenemyEffector() = default;

    virtual void Setup(IEnemyEffectService& enemyEffectService, const HeroData& heroData) = 0;
    virtual void Effect(EnemyController& enemy) = 0;
};

}  // namespace pellowin
