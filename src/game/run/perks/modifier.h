#pragma once

#include "engine/scene/component.h"
#include "game/run/tower/tower_block_controller.h"

namespace pellowin {

class TowerStructureProfile;

/// A perk of a block.
class IModifier {
public:
    virtual ~IModifier() = default;

    /// Called once, right after the perk is added to the block's object.
    virtual void SetValue(float value, TowerBlockController& blockController,
                          TowerStructureProfile& towerStructure) = 0;
};

/// What all perks share. One that has no block, as on the copy that follows a drag, does nothing.
class Modifier : public Component, public IModifier {
public:
    void SetValue(float perkValue, TowerBlockController& blockController, TowerStructureProfile& towerStructure) final {
        value = perkValue;
        block = &blockController;
        Begin(towerStructure);
    }

protected:
    /// Shows the block's health in the bar of that kind.
    void ShowHealth(PerkType bar) const { block->SetPowerBar(block->HP() / block->MaxHealth(), bar); }

    float value = 0;
    Ref<TowerBlockController> block;

private:
    virtual void Begin(TowerStructureProfile&) {}
    /// Once in each fixed step.
    virtual void Step() {}

    void OnFixedUpdate() final {
        if (block) Step();
    }
};

}  // namespace pellowin
