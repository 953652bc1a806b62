#pragma once

#include <vector>

#include "core/ref.h"
#include "game/run/effects/i_enemy_effect_service.h"

namespace pellowin {

class ITickManager;

/// Keeps the running effects by the life of their enemy, so that none reaches a body that was reused.
class EnemyEffectService final : public Tracked, public IEnemyEffectService {
public:
    explicit EnemyEffectService(ITickManager& tickManager) : tickManager(tickManager) {}

    void AddEffect(EnemyController& enemy, std::unique_ptr<IEnemyEffect> effect, Seconds duration) override;

private:
    /// It owns the timers of its effects, which thus end with it.
    struct Entry : Tracked {
        Owner life;
        std::vector<std::unique_ptr<IEnemyEffect>> effects;
    };

    std::span<const std::unique_ptr<IEnemyEffect>> EffectsOf(const EnemyController& enemy) const override;

    Entry* Find(Owner life) const;
    Entry& Open(EnemyController& enemy);
    void EndEffect(EnemyController& enemy, Entry& entry, IEnemyEffect& effect);
    void Drop(Owner life);

    ITickManager& tickManager;
    std::vector<std::unique_ptr<Entry>> Effects;
};

}  // namespace pellowin
