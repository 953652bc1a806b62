#pragma once

#include "game/tutorial/objectives/guided_objective.h"

namespace pellowin {

class AbilityUI;

/// Points at an ability's button during a run, as soon as a tap would fire it. It gives up when the run ends first.
class AbilityObjective : public GuidedObjective {
private:
    virtual AbilityUI& FindAbility() const = 0;

    bool IsDue() const final { return IsOn("InGameScreen"); }
    Routine Route() final;
    bool IsRunOver() const;
};

/// The hero's grenade.
class HeroAbilityObjective final : public AbilityObjective {
public:
    std::string_view Name() const override { return "HeroAbilityObjective"; }

private:
    AbilityUI& FindAbility() const override;
};

/// The cheapest ability of the tower's weapons.
class WeaponAbilityObjective final : public AbilityObjective {
public:
    std::string_view Name() const override { return "WeaponAbilityObjective"; }

private:
    AbilityUI& FindAbility() const override;
};

}  // namespace pellowin
