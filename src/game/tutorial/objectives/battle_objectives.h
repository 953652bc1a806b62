#pragma once

#include "game/tutorial/objectives/guided_objective.h"

namespace pellowin {

/// Has the player start the first run.
class FirstStartGameObjective final : public GuidedObjective {
public:
    std::string_view Name() const override { return "FirstStartGameObjective"; }

private:
    bool IsDue() const override;
    Routine Route() override;
};

/// Points at the first block, once the gold is there.
class BuyFirstBlockObjective final : public GuidedObjective {
public:
    std::string_view Name() const override { return "BuyFirstBlockObjective"; }

private:
    bool IsDue() const override;
    Routine Route() override;
};

/// Points at a weapon for a bare block, once the gold is there.
class BuyFirstWeaponObjective final : public GuidedObjective {
public:
    std::string_view Name() const override { return "BuyFirstWeaponObjective"; }

private:
    bool IsDue() const override;
    Routine Route() override;
};

/// Points at the generator's next level, once the gold is there.
class BuyFirstPowerObjective final : public GuidedObjective {
public:
    std::string_view Name() const override { return "BuyFirstPowerObjective"; }

private:
    bool IsDue() const override;
    Routine Route() override;
};

}  // namespace pellowin
