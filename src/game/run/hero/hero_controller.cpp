/*
 * Ties the hero's profile, her gear and the run together. OnCreate asks for the services and
 * OnReady, once the profiles are there, sets her health, joins the registry and starts listening
 * for shots and the ability. Changes of the profile go through refreshVisuals, which fetches each
 * equipped item by its id and hands it to the outfit or builds the gun. The update methods wait
 * for OnReady, and Dead takes her out of the fight before it ends the run.
 */
#include "game/run/hero/hero_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "game/combat/flashes/damage_flash.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_hero_service.h"
#include "game/contracts/i_tower.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/hero/grenade_projectile.h"
#include "game/run/hero/guns/i_hero_weapon.h"
#include "game/run/hero/guns/player_animation_event_listener.h"
#include "game/run/hero/hero_state.h"
#include "game/run/tower/tower_hero_block.h"

namespace pellowin {
namespace {

/// In degrees a second.
constexpr float kTopRecoverySpeed = 100;
constexpr float kDeathShakeStrength = 6;
constexpr float kDeathShakeDecay = 20;

}  // namespace

void HeroController::Fields(FieldList& fields) {
    Damageable::Fields(fields);
    fields.Add("HeroRoot", HeroRoot).Required();
    fields.Add("HeroShakeOnShotValue", HeroShakeOnShotValue);
    fields.Add("HeroShakeOnShotSmooth", HeroShakeOnShotSmooth);
    fields.Add("WeaponPlaceHolder", WeaponPlaceHolder).Required();
    fields.Add("throwDirection", throwDirection);
    fields.Add("animator", animator).Required();
    fields.Add("playerAnimationEvent", playerAnimationEvent).Required();
    outfit.Fields(fields);
}

void HeroController::OnCreate() {
    Shared<HeroState>().Instance = &GetObject();
    Bootstrapper::Inject(this, heroService, damageableRegistry, gameService, eventBus, tower);
    Bootstrapper::OnReadyAddListener(this, &HeroController::OnReady);
}

void HeroController::OnReady(IPlayerProfileManager& profiles) {
    heroProfile = profiles.Get<HeroProfile>();
    towerStructureProfile = profiles.Get<TowerStructureProfile>();
    levelProfile = profiles.Get<LevelProfile>();

    // Stat reads the tower profile, so the profiles above must be in place before this.
    ResetHealth(Stat("HP"), Stat("Defence"));
    PowerCoolDown = Stat("PowerUpCoolDown");
    heroProfile->OnChanged.Add(this, [this] { refreshVisuals(); });

    damageFlash = GetObject().Get<DamageFlash>();
    // IsSetuped lets the update methods work and is not taken back, whereas Dead clears isReady.
    isReady = IsSetuped = true;
    damageableRegistry->Add(this);
    // Body and arms advance in fixed steps, the same steps in which the guns count their cadence.
    animator->updateMode = playerAnimationEvent->GetAnimator().updateMode = AnimationUpdateMode::FixedStep;
    gameService->OnHeroAbility.Add(this, &HeroController::OnHeroAbility);
    gameService->OnHeroShoot.Add(this, &HeroController::OnShot);
}

void HeroController::OnDestroy() {
    // The registry is still null if she is destroyed before it was injected. After a death this is
    // the second removal.
    if (damageableRegistry) damageableRegistry->Remove(this);
}

float HeroController::Stat(std::string_view key) const {
    // A stat that is missing from the profile counts as 0.
    return towerStructureProfile->HeroData.TryGetValue(key).value_or(0);
}

template <class Item, class Use>
void HeroController::WithItem(int id, Use use) {
    // An item of another kind is dropped without a word, so what she wore or held before stays as
    // it was.
    const auto useIfItFits = [use](const HeroItemSO& item) {
        if (const auto* fitting = dynamic_cast<const Item*>(&item)) use(*fitting);
    };
    heroService->GetItem(id, {this, useIfItFits});
}

void HeroController::refreshVisuals() {
    // This method is public and can be called before OnReady has fetched the profile.
    if (!heroProfile) return;
    WithItem<HeroGrenadeItemSO>(heroProfile->GrenadeSlot().itemID, [this](auto& item) {
        // Only the address is kept, so the item must outlive its use here. Having it is also what
        // enables the ability.
        heroGrenadeItem = &item;
        outfit.PutOn(item);
    });
    WithItem<HeroWeaponItemSO>(heroProfile->WeaponSlot().itemID, [this](auto& item) { TakeUpGun(item); });
    PutOnHat(heroProfile->HeadSlot().itemID);
    PutOnCloth(heroProfile->ArmorSlot().itemID);
}

void HeroController::PutOnHat(int headID) {
    WithItem<HeroHeadItemSO>(headID, [this](auto& item) { outfit.PutOn(item); });
}

void HeroController::PutOnCloth(int armorID) {
    WithItem<HeroArmorItemSO>(armorID, [this](auto& item) { outfit.PutOn(item); });
}

void HeroController::TakeUpGun(const HeroWeaponItemSO& item) {
    for (Object* oldGun : WeaponPlaceHolder->Children()) {
        // Switched off first, so the old gun is already inactive when its successor is created.
        oldGun->SetActive(false);
        oldGun->Destroy();
    }
    Instantiate(*item.Prefab, WeaponPlaceHolder.Get())
        .Require<IHeroWeapon>()
        .SetData(item, *towerStructureProfile, *heroProfile, *playerAnimationEvent);
    // Has to come after the new gun is in place, because the gun brings renderers that need their
    // order too.
    outfit.SortRenderers(*HeroRoot);
}

void HeroController::OnShot() {
    // Set, not added, so quick shots do not pile up beyond the angle of one recoil.
    curentShakeValue = HeroShakeOnShotValue;
}

void HeroController::OnUpdate() {
    if (!IsSetuped) return;
    // Eases the angle back to zero. The speed is carried from frame to frame in shackVelocity.
    curentShakeValue =
        SmoothDamp(curentShakeValue, 0, shackVelocity, HeroShakeOnShotSmooth, kTopRecoverySpeed, Time::Delta());
    // Once her health is gone the recoil no longer turns the root.
    if (hp > 0) HeroRoot->SetLocalAngle(curentShakeValue);
}

void HeroController::OnFixedUpdate() {
    if (!IsSetuped) return;
    timer += Time::kFixedStep;
    ReportCooldown();
}

// Reports the time since the last throw as a share: 2 seconds of a cooldown of 8 give 0.25, and
// from 8 seconds on it stays at 1.
void HeroController::ReportCooldown() const {
    // With nothing to throw the ability is never ready, so the player cannot pay for it.
    gameService->SetHeroAbilityCoolDown(heroGrenadeItem ? Clamp01(timer / PowerCoolDown) : 0);
}

// The cooldown is not checked here, so whoever raises the signal must have made sure that the
// ability is ready.
void HeroController::OnHeroAbility() {
    if (!heroGrenadeItem) return;
    eventBus->Publish(BusKeys::HeroAbilityFired, levelProfile->CurrentLevel());
    ThrowGrenade();
}

void HeroController::ThrowGrenade() {
    timer = 0;
    // Reported at once, so the service sees the empty gauge before the grenade exists and not only
    // at the next fixed step.
    ReportCooldown();
    auto& grenade = Instantiate(*heroGrenadeItem->Prefab, Position()).Require<GrenadeProjectile>();
    eventBus->Publish(BusKeys::GrenadeThrow);
    grenade.Initialize(towerStructureProfile->HeroData, throwDirection, Stat("GrenadeDamage"), Stat("FuseTime"),
                       Stat("Radius"), Stat("ExplosionForce"), Stat("ThrowForce"), tower->Velocity());
}

void HeroController::SetHP(float value) {
    // Written before the base class acts, so whatever the change of health sets off already finds
    // the new value in the shared state.
    Shared<HeroState>().HeroHP = value;
    Damageable::SetHP(value);
}

void HeroController::OnDamage() {
    if (damageFlash) damageFlash->Flash();
}

void HeroController::Dead() {
    if (auto* holder = GetObject().GetInParents<TowerHeroBlock>()) holder->OnPlayerDeath();
    eventBus->Publish(BusKeys::PlayerDeath);
    eventBus->Publish(BusKeys::CameraShake, {kDeathShakeStrength, kDeathShakeDecay});
    for (const auto& component : GetObject().Components()) {
        // As triggers her colliders still notice contacts but no longer push or block. Only those
        // on her own object are changed, not those of its children.
        if (auto* collider = component->As<Collider>()) collider->SetTrigger(true);
    }
    damageableRegistry->Remove(this);
    animator->Play("Die");
    isReady = false;
    // Comes last, so that those who react to the end of the run find her already out of the
    // registry and playing her death.
    gameService->GameEnded(EndGameReason::HeroDead);
}

}  // namespace pellowin
