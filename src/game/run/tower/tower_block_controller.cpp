/*
 * Runs one tower block from setup to death. Setup stores the index and takes the services; Init
 * then registers the block, fills its health from its profile record and asks for the look of its
 * perk. Drag events carry a block index, and each handler acts only on its own. Death is announced
 * on the event bus before the holder, and the block with it, is destroyed.
 */
#include "game/run/tower/tower_block_controller.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/flashes/sprite_damage_flash.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower.h"
#include "game/contracts/i_tower_perk_service.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {
namespace {

constexpr float kFullBarScale = 1.263838f;

}  // namespace

void TowerBlockController::Fields(FieldList& fields) {
    Damageable::Fields(fields);
    fields.Add("Visual", Visual).Required();
    fields.Add("DragedObject", DragedObject).Required();
    fields.Add("perkBadge", perkBadge);
    fields.Add("EVIcon", EVIcon);
    fields.Add("EVBar", EVBar);
    fields.Add("powerBar", powerBar);
    fields.Add("distructionParticle", distructionParticle);
    fields.Add("damageFlash", damageFlash);
}

void TowerBlockController::Setup(int index) {
    blockIndex = index;
    Bootstrapper::Inject(this, profiles, towerParts, structureService, eventBus, checkPoints, tower, gameService);
    // Comes last, because Init reads the index and the services set above.
    Bootstrapper::OnReadyAddListener(this, &TowerBlockController::Init);
}

void TowerBlockController::Init(ITowerPerkService& perkService, IResourceManager& resources) {
    towerParts->Add(this);
    ListenToDragging();
    Visual->SetActive(true);
    DragedObject->SetActive(false);

    const TowerBlockData& record = *profiles->Get<TowerStructureProfile>()->Blocks.at(blockIndex);
    // A stat that the record lacks counts as 0.
    ResetHealth(record.TryGetValue("HP").value_or(0), record.TryGetValue("Defence").value_or(0));
    perkService.SetupBlockPerks(*this, blockIndex);
    // ShowPerk uses EVIcon without a test, so the perk is looked up only when there is one.
    if (EVIcon) {
        resources.EvoPerks().LoadFirstOrDefault(this, EntryWithId(record.PerkID),
                                                [this](const TowerPerkSO* perk) { ShowPerk(perk); });
    }
    if (!damageFlash) damageFlash = GetObject().Get<SpriteDamageFlash>();
    isReady = true;
}

void TowerBlockController::ShowPerk(const TowerPerkSO* perk) {
    if (!perk) return;
    // From here on SetPowerBar answers to this perk type alone.
    Controller = perk->controller;
    EVIcon->sprite = perk->EVIcon;
    if (EVBar) EVBar->sprite = perk->EVBar;
    if (perkBadge) perkBadge->SetActive(true);
}

void TowerBlockController::ListenToDragging() {
    structureService->OnBlockBeginDrag.Add(this, [this](int index) {
        // An inactive block ignores the start of a drag. The end is handled even so, which brings
        // the normal look back.
        if (index != blockIndex || !GetObject().IsActive()) return;
        // Hands over the holder, not the block itself.
        structureService->SetDraggedBlockObject(*GetObject().Parent(), blockIndex);
        ShowDragged(true);
    });
    structureService->OnBlockEndDrag.Add(this, [this](int index) {
        if (index == blockIndex) ShowDragged(false);
    });
    structureService->OnSetAsFirstSibling.Add(this, [this](int index) {
        if (index == blockIndex) GetObject().SetAsFirstSibling();
    });
}

void TowerBlockController::ShowDragged(bool isDragged) {
    for (int i = 0; i < GetObject().ChildCount(); ++i) GetObject().Child(i).SetActive(!isDragged);
    // Set after the loop, which would give DragedObject the opposite state if it is one of the
    // children.
    DragedObject->SetActive(isDragged);
}

void TowerBlockController::SetPowerBar(float value, PerkType perkType) {
    if (perkType != Controller || !powerBar || !gameService->IsPlaying()) return;
    Vec3 scale = powerBar->LocalScale();
    // Only the height changes: a value of 0.5 gives a y scale of about 0.632, and values outside 0
    // to 1 are cut off.
    scale.y = Clamp01(value) * kFullBarScale;
    powerBar->SetLocalScale(scale);
}

void TowerBlockController::SetHP(float value) {
    // Health stays between 0 and the maximum, whatever the caller passes.
    Damageable::SetHP(Clamp(value, 0.0f, MaxHealth()));
}

void TowerBlockController::OnDamage() {
    if (damageFlash) damageFlash->Flash();
}

void TowerBlockController::Dead() {
    eventBus->Publish(BusKeys::BlockDeath);
    eventBus->Publish(BusKeys::BlockDestroy, checkPoints->CheckPointNumber(),
                      profiles->Get<LevelProfile>()->CurrentLevel(), tower->MaxDistanceTraveled());
    // The holder is not passed as a parent, since it is destroyed just below and would take the
    // particle with it.
    if (distructionParticle) Instantiate(*distructionParticle, Position(), GetObject().WorldRotation());
    isReady = false;
    GetObject().Parent()->Destroy();
    // OnDestroy removes the block too, for blocks that go without dying, as in a rebuild. Remove
    // must therefore bear a second call for the same block.
    towerParts->Remove(this);
}

void TowerBlockController::OnDestroy() {
    // towerParts is still null if Setup never ran.
    if (towerParts) towerParts->Remove(this);
}

}  // namespace pellowin
