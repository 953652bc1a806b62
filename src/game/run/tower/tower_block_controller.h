#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/designer_event.h"
#include "engine/scene/object.h"
#include "game/contracts/i_damageable.h"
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
class TowerBlockController : public Component, public IDamageable {
public:
    void Fields(FieldList& fields) override;

    /// `index` is its position in the profile's `Blocks`.
    void Setup(int index);
    int BlockIndex() const { return blockIndex; }
    /// Fills the bar from 0 to 1, but only during a run and only for the perk whose badge it wears.
    void SetPowerBar(float value, PerkType perkType);

    Team GetTeam() const override { return Team::Player; }
    bool IsReady() const override { return inited; }
    float HP() const override { return hp; }
    void SetHP(float value) override;
    float MaxHealth() const override { return maxHP; }
    void SetMaxHealth(float value) { maxHP = value; }
    float Defence() const override { return defence; }
    void SetDefence(float value) { defence = value; }
    float LastHitValue() const { return lastHitValue; }
    void SetLastHitValue(float value) override { lastHitValue = value; }
    bool IsLastHitCritical() const { return isLastHitCritical; }
    void SetIsLastHitCritical(bool critical) override { isLastHitCritical = critical; }
    void OnDamage() override;
    void Dead() override;
    DesignerEvent& OnDead() override { return onDead; }
    DesignerEvent& OnHealthChanged() override { return onHealthChanged; }
    Object* GetTransform() const override { return &GetObject(); }
    Vec3 Position() const override { return GetObject().Position(); }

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
    DesignerEvent onDead;
    DesignerEvent onHealthChanged;

    int blockIndex = 0;
    float hp = 0;
    float maxHP = 0;
    float defence = 0;
    float lastHitValue = 0;
    bool isLastHitCritical = false;
    bool inited = false;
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
