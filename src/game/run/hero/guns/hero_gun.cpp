/*
 * Runs the part of shooting that guns have in common. SetData must come first: it stores the
 * hero's data, lets the gun read its stats and asks for the services. Each fixed step then
 * compares the firing state with the last one, calls OnOpenFire or idles the arms on a change, and
 * lets the gun step its cadence while firing. From there the gun calls back into the helpers for
 * bullets, flashes, sounds and arm clips.
 */
#include "game/run/hero/guns/hero_gun.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "game/combat/bullet_projectile.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/aim/hero_aim_target.h"
#include "game/run/hero/guns/player_animation_event_listener.h"

namespace pellowin {
namespace {

constexpr float kSlowestClip = 0.05f;
constexpr float kFastestClip = 20;

}  // namespace

void HeroGun::Fields(FieldList& fields) {
    fields.Add("firePoint", firePoint).Required();
    fields.Add("nuzzleFlash", nuzzleFlash);
    fields.Add("sparkle", sparkle);
}

void HeroGun::SetData(const HeroWeaponItemSO& heroWeaponItem, const TowerStructureProfile& towerStructureProfile,
                      const HeroProfile&, PlayerAnimationEventListener& playerAnimationEvent) {
    item = &heroWeaponItem;
    heroData = &towerStructureProfile.HeroData;
    arms = &playerAnimationEvent;
    bulletSpread = Stat("BulletSpread");
    // ReadStats may call Stat, BulletAmount and the arms' helpers, so the data and the arms are
    // set before it. The services are requested only afterwards and must not be used there.
    ReadStats();
    Bootstrapper::Inject(this, gameService, eventBus, enemyRegistry, tower);
}

void HeroGun::OnFixedUpdate() {
    const bool isFiring = IsFiring();
    // The exchange stores the new state while comparing the old, so each change is handled once.
    // OnOpenFire thus runs before the first StepCadence.
    if (isFiring != std::exchange(wasFiring, isFiring)) {
        if (isFiring) {
            OnOpenFire();
        } else {
            PlayOnArms("Idle");
        }
    }
    if (isFiring) StepCadence();
}

float HeroGun::Stat(std::string_view key) const {
    return heroData->TryGetValue(key).value_or(0);
}

int HeroGun::BulletAmount() const {
    return heroData->TryGetInt("BulletAmount").value_or(0);
}

bool HeroGun::IsFiring() const {
    // The null check covers the steps before the services are injected.
    return IsRunning() && gameService && gameService->IsPlaying() && !gameService->IsGameFinished();
}

Vec2 HeroGun::AlongBarrel() const {
    return firePoint->Right().XY();
}

Vec2 HeroGun::TowardAimPoint() const {
    const HeroAimTarget* aimPoint = HeroAimTarget::Instance();
    // Without an aim point the shot follows the barrel. The vector toward the aim point is not
    // normalized.
    return aimPoint ? (aimPoint->Position() - firePoint->Position()).XY() : AlongBarrel();
}

void HeroGun::FireBullet(Vec2 direction, float speed, float damage) const {
    BulletProjectile::Create(*item->BulletPrefab, firePoint->Position(), direction, bulletSpread)
        .Initialize(speed, damage, *heroData, *enemyRegistry, *eventBus, tower->Velocity());
}

void HeroGun::Flash(BusKey<> sound) const {
    if (nuzzleFlash) nuzzleFlash->Play();
    eventBus->Publish(sound);
}

void HeroGun::PlaySparkle() const {
    // Sparks already flying are left to finish instead of being restarted.
    if (sparkle && !sparkle->IsEmitting()) sparkle->Play();
}

void HeroGun::PublishShot() const {
    eventBus->Publish(BusKeys::OnHeroShot);
}

void HeroGun::Recoil() const {
    gameService->HeroShoot();
}

void HeroGun::PlayOnArms(std::string_view state, float speed) const {
    Animator& animator = arms->GetAnimator();
    // The speed stays on the animator, so the default of 1 also undoes an earlier clip's.
    animator.speed = speed;
    animator.Play(state);
}

Seconds HeroGun::ClipLength(std::string_view state) const {
    const AnimationClip* clip = arms->FindClip(state);
    return clip ? clip->length : 0;
}

float HeroGun::SpeedToFit(Seconds length, Seconds duration) {
    // A clip of 0.5 seconds fitted into 0.25 plays at speed 2. A missing clip has length 0 and
    // ends up at the lower bound.
    return Clamp(length / duration, kSlowestClip, kFastestClip);
}

}  // namespace pellowin
