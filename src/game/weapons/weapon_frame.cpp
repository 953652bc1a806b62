/*
 * Does what the weapons have in common: finds their block and its stats, passes on the ability
 * event, and keeps the ability's charge. Setup stores the owner and waits for the profile;
 * Initialise then picks the block, lets the owner read its stats and opens the frame for use.
 * Stats and the ability charge need that to have happened.
 */
#include "game/weapons/weapon_frame.h"

#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower_perk_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {

void WeaponFrame::Setup(IWeapon& owner, int index, int level, const WeaponSO& definition, Hooks hooks) {
    weapon = &owner;
    blockIndex = index;
    weaponLevel = level;
    // Kept by address, so the definition must outlive the frame.
    weaponSO = &definition;
    Bootstrapper::Inject(this, gameService, eventBus, perkService, weaponRegistry);
    Bootstrapper::OnReadyAddListener(this, [this, hooks = std::move(hooks)](IPlayerProfileManager* profiles) {
        if (profiles) Initialise(hooks, *profiles);
    });
}

void WeaponFrame::Initialise(const Hooks& hooks, IPlayerProfileManager& profiles) {
    const TowerBlockList& blocks = profiles.Get<TowerStructureProfile>()->Blocks;
    // With five blocks an index of 7 becomes 4 and -1 becomes 0. An empty list is left out, as its
    // upper bound would be -1.
    if (!blocks.empty()) blockIndex = Clamp(blockIndex, 0, static_cast<int>(blocks.size()) - 1);
    block = blocks.empty() ? hooks.spareBlock : blocks[blockIndex];
    // With neither a block nor a spare one, the frame stays uninitialised and the owner's hooks
    // are not called.
    if (!block) return;

    // The block is already set, since this hook reads stats from it; isInitialised follows last,
    // so that it stands for a completed start.
    hooks.initialise();
    gameService->OnWeaponAbility.Add(this, [this, useAbility = hooks.useAbility](WeaponName name) {
        // The event carries a weapon's name, and other weapons' abilities are ignored here.
        if (name == weapon->GetWeaponName()) useAbility();
    });
    isInitialised = true;
}

void WeaponFrame::SetupPerks() const {
    if (perkService) perkService->SetupWeaponPerks(*weapon, blockIndex);
}

void WeaponFrame::Leave() {
    // Both services are tested because an owner can be destroyed without having been set up.
    if (gameService) gameService->OnWeaponAbility.Remove(this);
    if (weaponRegistry) weaponRegistry->Remove(weapon);
}

bool WeaponFrame::IsPlaying() const {
    return isInitialised && gameService->IsPlaying();
}

bool WeaponFrame::IsGameFinished() const {
    return isInitialised && gameService->IsGameFinished();
}

const WeaponEvolotionPrefab& WeaponFrame::Evolution() const {
    return weaponSO->GetPrefab(weaponLevel);
}

const TowerWeaponData& WeaponFrame::Stats() const {
    return block->WeaponData;
}

float WeaponFrame::Stat(std::string_view key) const {
    return Stats().TryGetValue(key).value_or(0);
}

int WeaponFrame::WholeStat(std::string_view key) const {
    return Stats().TryGetInt(key).value_or(0);
}

void WeaponFrame::ChargeAbility(Seconds elapsed) {
    // The timer may run past the cooldown; the reported share stops at 1. With a cooldown of 10, a
    // timer of 4 reports 0.4.
    abilityTimer += elapsed;
    gameService->SetWeaponAbilityCoolDown(weapon->GetWeaponName(), Clamp01(abilityTimer / weaponSO->PowerCoolDown));
}

void WeaponFrame::RestartCooldown() {
    abilityTimer = 0;
    // Adds nothing, but reports the emptied charge at once.
    ChargeAbility(0);
}

void WeaponFrame::PublishShot() const {
    eventBus->Publish(BusKeys::OnWeaponShot, *weapon);
}

void WeaponFrame::StartLoop(BusKey<Object&> sound) const {
    eventBus->Publish(sound, weapon->WeaponObject());
}

void WeaponFrame::StopLoop() const {
    if (eventBus) eventBus->Publish(BusKeys::StopLoop, weapon->WeaponObject());
}

}  // namespace pellowin
