/*
 * Applies one hit to a target, with critical chance, defence and death. Init must have stored the
 * rules in the current scene before a hit gets past the first check.
 */
#include "game/combat/damage_utility.h"

#include "engine/scene/designer_event.h"
#include "engine/scene/scene.h"
#include "game/data/profiles/tower_profile.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {
namespace {

struct DamageRules {
    const TowerProfile& towerProfile;
    IEventBus& eventBus;
};

}  // namespace

void DamageUtility::Init(const TowerProfile& towerProfile, IEventBus& eventBus) {
    Scene::Current().Store().Emplace<DamageRules>(towerProfile, eventBus);
}

bool DamageUtility::Damage(IDamageable& target, const IDamage& source) {
    // A dead target is refused, so it cannot die twice. BulletProjectile flies on after a false.
    if (source.GetTeam() == target.GetTeam() || target.HP() <= 0 || !target.IsReady()) return false;
    const auto& [tower, eventBus] = Shared<DamageRules>();
    const bool isEnemy = target.GetTeam() == Team::Enemy;
    const bool isCritical = isEnemy && Random().Value() < tower.CRIT_CHANCE();
    const float damage = isCritical ? source.Damage() * (tower.CRIT_DMG() + 1) * TowerProfile::CriticalDamageMultiplyer
                                    : source.Damage();

    // The critical flag and the value before defence are set first, so OnDamage and the death
    // handlers can read them.
    target.SetIsLastHitCritical(isCritical);
    target.SetLastHitValue(damage);
    // A damage of 10 against a defence of 1 takes 10 / 2 = 5 points.
    target.SetHP(target.HP() - damage / (target.Defence() + 1));
    if (target.HP() > 0) {
        target.OnDamage();
        return true;
    }
    target.Dead();
    target.OnDead().Invoke();
    if (isEnemy) eventBus.Publish(BusKeys::OnEnemyKilled);
    return true;
}

}  // namespace pellowin
