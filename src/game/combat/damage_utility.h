#pragma once

#include "game/contracts/i_damageable.h"

namespace pellowin {

class IEventBus;
class TowerProfile;

/// The one rule through which all health is lost.
namespace DamageUtility {

/// Start-up calls it before the first hit.
void Init(const TowerProfile& towerProfile, IEventBus& eventBus);
/// False when the hit does not count: the target is on the source's side, dead or not ready.
bool Damage(IDamageable& target, const IDamage& source);

}  // namespace DamageUtility

/// A plain amount of damage.
class SimpleDamage final : public IDamage {
public:
    SimpleDamage(Team team, float damage) : team(team), damage(damage) {}

    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }

private:
    Team team;
    float damage;
};

}  // namespace pellowin
