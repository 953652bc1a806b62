/*
 * Shows a gun-dependent sprite beside the hero while a run is playing and a finger is aiming. Two
 * signals each set a flag, and `Refresh` activates the object only when both are set. The end of
 * each frame then turns and places it from the hero's position and the shared aim point.
 */
#include "game/run/aim/hero_aim_andicator_controller.h"

#include "engine/render/sprite_renderer.h"
#include "game/contracts/i_game_service.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/frame/bootstrapper.h"
#include "game/run/aim/hero_aim_target.h"
#include "game/run/aim/weapon_aim_touchpad.h"
#include "game/run/hero/hero_state.h"

namespace pellowin {
namespace {

constexpr int kSortingOrder = 1000;

}  // namespace

void HeroAimAndicatorController::Fields(FieldList& fields) {
    fields.Add("shotgunSprite", shotgunSprite);
    fields.Add("sniperSprite", sniperSprite);
    fields.Add("rifleSprite", rifleSprite);
    fields.Add("spRenderer", spRenderer);
}

void HeroAimAndicatorController::OnCreate() {
    GetObject().SetActive(false);
    if (!spRenderer) spRenderer = &GetObject().Require<SpriteRenderer>();
    Bootstrapper::OnReadyAddListener(this, &HeroAimAndicatorController::OnReady);
}

void HeroAimAndicatorController::OnReady(IGameService& gameService, IPlayerProfileManager& profiles) {
    heroProfile = profiles.Get<HeroProfile>();
    // The profile is fetched before this, because the handler reads it through
    // `SpriteOfEquippedGun`.
    gameService.OnIsPlayingChanged.Add(this, &HeroAimAndicatorController::OnIsPlayingChanged);
    WeaponAimTouchpad::OnAimChanged().Add(this, &HeroAimAndicatorController::OnAimChanged);
}

void HeroAimAndicatorController::OnIsPlayingChanged(bool playing) {
    isPlaying = playing;
    // The gun is looked up only when the playing state changes, so a weapon swapped in between
    // shows from the next change on.
    spRenderer->sprite = SpriteOfEquippedGun();
    Refresh();
}

void HeroAimAndicatorController::OnAimChanged(bool aiming) {
    isAiming = aiming;
    Refresh();
}

Sprite HeroAimAndicatorController::SpriteOfEquippedGun() const {
    const HeroWeaponName gun = heroProfile->WeaponSlot().WeaponName;
    if (gun == HeroWeaponName::Shotgun) return shotgunSprite;
    // Every gun other than the shotgun and the AR gets the sniper sprite.
    return gun == HeroWeaponName::AR ? rifleSprite : sniperSprite;
}

void HeroAimAndicatorController::Refresh() {
    const bool shouldBeActive = isPlaying && isAiming;
    GetObject().SetActive(shouldBeActive);
    if (shouldBeActive) spRenderer->sortingOrder = kSortingOrder;
}

void HeroAimAndicatorController::OnFrameEnd() {
    const Ref<Object>& hero = Shared<HeroState>().Instance;
    const HeroAimTarget* aimPoint = HeroAimTarget::Instance();
    if (!hero || !aimPoint) return;
    // The turn comes before the move, because the offset uses the object's own right, which the
    // new angle has just changed.
    GetObject().SetAngle((aimPoint->Position() - hero->Position()).XY().Angle());
    GetObject().SetPosition(hero->Position() + GetObject().Right());
}

}  // namespace pellowin
