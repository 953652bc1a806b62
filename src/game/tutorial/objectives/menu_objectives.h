#pragma once

#include "game/tutorial/objectives/guided_objective.h"

namespace pellowin {

/// Leads to the tower screen and the level that is on offer there.
class UpgradeTowerObjective final : public GuidedObjective {
public:
    std::string_view Name() const override { return "UpgradeTowerObjective"; }

private:
    bool IsDue() const override;
    Routine Route() override;
};

/// Leads to the weapon screen and the flame thrower's upgrade.
class UpgradeWeaponObjective final : public GuidedObjective {
public:
    std::string_view Name() const override { return "UpgradeWeaponObjective"; }

private:
    bool IsDue() const override;
    Routine Route() override;
    bool CanAffordUpgrade() const;
};

/// Leads to the shop, and there to energy if it has run out and to the common chest otherwise.
class ShopInterviewObjective final : public GuidedObjective {
public:
    std::string_view Name() const override { return "ShopInterviewObjective"; }

private:
    bool IsDue() const override;
    Routine Route() override;
    bool IsOutOfEnergy() const;
};

}  // namespace pellowin
