/*
 * Starts an effect on an enemy, files it under that enemy's current life, and sets a timer that
 * ends it. Entries and effects sit on the heap, so the references a timer holds stay good while
 * the vectors grow. An effect that runs its time gets `End`, while a death drops the entry and its
 * timers without it.
 */
#include "game/run/effects/enemy_effect_service.h"

#include <algorithm>

#include "game/frame/events/i_tick_manager.h"
#include "game/run/enemies/enemy_controller.h"

namespace pellowin {

void EnemyEffectService::AddEffect(EnemyController& enemy, std::unique_ptr<IEnemyEffect> effect, Seconds duration) {
    effect->Start(enemy);
    Entry& entry = Open(enemy);
    IEnemyEffect& running = *entry.effects.emplace_back(std::move(effect));
    // Guarded by the life, since the body may serve another enemy by the time this fires.
    const auto end = [this, &enemy, &entry, &running] { EndEffect(enemy, entry, running); };
    tickManager.InvokeAffter(&entry, WhileAlive(entry.life, end), duration);
}

std::span<const std::unique_ptr<IEnemyEffect>> EnemyEffectService::EffectsOf(const EnemyController& enemy) const {
    if (const Entry* entry = Find(enemy.Life())) return entry->effects;
    return {};
}

EnemyEffectService::Entry* EnemyEffectService::Find(Owner life) const {
    const auto found = std::ranges::find(Effects, life, &Entry::life);
    return found == Effects.end() ? nullptr : found->get();
}

EnemyEffectService::Entry& EnemyEffectService::Open(EnemyController& enemy) {
    if (Entry* entry = Find(enemy.Life())) return *entry;
    // An enemy pooled without dying never fires `OnDead`, so its stale entry is swept out here,
    // before the next one is added.
    std::erase_if(Effects, [](const auto& entry) { return !entry->life.IsAlive(); });
    Entry& entry = *Effects.emplace_back(std::make_unique<Entry>());
    entry.life = enemy.Life();
    enemy.OnDead().Add(Owner(&entry), [this, life = entry.life] { Drop(life); });
    return entry;
}

void EnemyEffectService::EndEffect(EnemyController& enemy, Entry& entry, IEnemyEffect& effect) {
    effect.End(enemy);
    std::erase_if(entry.effects, [&](const auto& running) { return running.get() == &effect; });
    if (entry.effects.empty()) Drop(entry.life);
}

// Takes the life by value, because `EndEffect` passes the field of the very entry that is erased
// here.
void EnemyEffectService::Drop(Owner life) {
    std::erase_if(Effects, [life](const auto& entry) { return entry->life == life; });
}

}  // namespace pellowin
