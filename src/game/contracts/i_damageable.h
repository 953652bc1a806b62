#pragma once

#include "core/vector.h"

namespace pellowin {

class DesignerEvent;
class Object;

enum class Team { Player, Enemy };

/// A source of damage.
class IDamage {
public:
    virtual ~IDamage() = default;

    virtual Team GetTeam() const = 0;
    virtual float Damage() const = 0;
};

/// Anything that takes damage: an enemy, a boss, a checkpoint, a tower block or the hero. Hold it by `Ref`.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual Team GetTeam() const = 0;
    /// Whether it may take damage now.
    virtual bool IsReady() const = 0;
    virtual bool IsBoss() const { return false; }
    /// Whether status effects may be put on it.
    virtual bool CanBeEffected() const { return false; }
    virtual bool ShouldAimFirst() const { return false; }

    virtual float HP() const = 0;
    /// It may clamp the value, and raises `OnHealthChanged`.
    virtual void SetHP(float value) = 0;
    virtual float MaxHealth() const = 0;
    virtual float Defence() const = 0;
    /// The damage rule writes these two before it writes the health.
    virtual void SetLastHitValue(float value) = 0;
    virtual void SetIsLastHitCritical(bool critical) = 0;

    /// The reaction to a hit that did not kill.
    virtual void OnDamage() = 0;
    virtual void Dead() = 0;
    virtual DesignerEvent& OnDead() = 0;
    virtual DesignerEvent& OnHealthChanged() = 0;

    /// What others aim at; null when there is nothing.
    virtual Object* GetTransform() const = 0;
    virtual Vec3 Position() const = 0;
    /// In world units a second.
    virtual Vec3 Velocity() const { return {}; }
};

/// How strongly a body ahead of the tower brakes it: weights that add up to 1 stop it.
class IWeight {
public:
    virtual ~IWeight() = default;

    virtual float Weight() const = 0;
};

}  // namespace pellowin
