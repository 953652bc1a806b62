#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/object.h"
#include "game/combat/damageable.h"
#include "game/data/enums.h"

namespace pellowin {

class ICheckPointRegistry;
class IEventBus;
class IGameService;
class IPlayerProfileManager;
class IResourceManager;
class ITower;
class ITowerDamagebleRegistry;
class ITowerPerkService;
class ITowerStructureService;
class SpriteDamageFlash;
class SpriteRenderer;
class TowerPerkSO;

/// One block of the tower, inside its holder: its health, its perk's badge, its looks while dragged, and its death.
class TowerBlockController : public Damageable {
public:
    void Fields(FieldList& fields) override;

    /// `index` is its position in the profile's `Blocks`.
    void Setup(int index);
    int BlockIndex() const { return blockIndex; }
    /// Fills the bar from 0 to 1, but only during a run and only for the perk whose badge it wears.
    void SetPowerBar(float value, PerkType perkType);

    Team GetTeam() const override { return Team::Player; }
    void SetHP(float value) override;
    void OnDamage() override;
    void Dead() override;

private:
    void OnDestroy() override;

    void Init(ITowerPerkService& perkService, IResourceManager& resources);
    void ShowPerk(const TowerPerkSO* perk);
    void ListenToDragging();
    void ShowDragged(bool isDragged);

    Ref<Object> Visual;
    Ref<Object> DragedObject;
    /// Holds the icon and the bar, and is switched on for a block that has a perk.
    Ref<Object> perkBadge;
    Ref<SpriteRenderer> EVIcon;
    Ref<SpriteRenderer> EVBar;
    Ref<Object> powerBar;
    TemplateRef distructionParticle;
    Ref<SpriteDamageFlash> damageFlash;

    int blockIndex = 0;
    PerkType Controller = PerkType::Arsenal;

    IPlayerProfileManager* profiles = nullptr;
    ITowerDamagebleRegistry* towerParts = nullptr;
    ITowerStructureService* structureService = nullptr;
    IEventBus* eventBus = nullptr;
    ICheckPointRegistry* checkPoints = nullptr;
    ITower* tower = nullptr;
    IGameService* gameService = nullptr;
};

}  // namespace pellowin
