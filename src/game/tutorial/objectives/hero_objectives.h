#pragma once

#include "game/tutorial/objectives/guided_objective.h"

namespace pellowin {

/// A lesson on the hero screen, which begins there or on the preparation screen.
class HeroScreenObjective : public GuidedObjective {
protected:
    /// The player owns what the lesson needs.
    virtual bool HasMeans() const = 0;
    /// Popups stay blocked on the way, which is step 1 for a player who is not there yet.
    Routine GoToHeroScreen();

private:
    bool IsDue() const final;
};

/// Has the player equip the first item of the inventory.
class UpgradeSelectHeroObjective final : public HeroScreenObjective {
public:
    std::string_view Name() const override { return "UpgradeSelectHeroObjective"; }

private:
    bool HasMeans() const override;
    Routine Route() override;
};

/// Has the player level up the hero's weapon slot.
class UpgradeHeroObjective final : public HeroScreenObjective {
public:
    std::string_view Name() const override { return "UpgradeHeroObjective"; }

private:
    bool HasMeans() const override;
    Routine Route() override;
};

/// Points at merging, once the player has three of a kind.
class MergeHeroItemsObjective final : public HeroScreenObjective {
public:
    std::string_view Name() const override { return "MergeHeroItemsObjective"; }

private:
    bool HasMeans() const override;
    Routine Route() override;
};

}  // namespace pellowin
