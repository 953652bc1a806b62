/*
 * Shows or hides small marks as the badge service reports, and keeps them moving. The base class
 * owns the visibility and the endless tween, while the derived classes choose what to watch and
 * how to move. Enabling starts the movement, disabling stops it and puts the object back in its
 * resting pose.
 */
#include "game/ui/menus/navigation/badges.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void Badge::Fields(FieldList& fields) {
    fields.Add("canvasGroup", canvasGroup).Required();
    fields.Add("stepDuration", stepDuration);
}

// Only the alpha changes. The object stays active, so the movement carries on while hidden.
void Badge::SetVisible(bool visible) {
    canvasGroup->SetAlpha(visible ? 1 : 0);
}

void Badge::RestartAnimation() {
    // Stopping first restores the resting pose. Otherwise the base would be read in mid-movement,
    // and the badge would drift or grow with each restart.
    StopAnimation();
    if (!IsRunning()) return;
    baseScale = GetObject().LocalScale();
    basePosition = RectTransform::Of(GetObject()).AnchoredPosition();
    animation = Movement().SetLoops(Tween::kForever, LoopType::Yoyo).SetRealTime();
}

// From a base scale of 1, a big scale of 1.3 grows to 1.3 in one step. The yoyo loop brings it
// back, so a full beat at 0.5 seconds a step takes one second.
Tween Badge::Pulse(float bigScale) const {
    return Tweens::ScaleTo(GetObject(), baseScale * bigScale, stepDuration);
}

Tween Badge::Bob(float distance) const {
    return Tweens::AnchoredMoveTo(RectTransform::Of(GetObject()), basePosition + Vec2{0, distance}, stepDuration);
}

void Badge::OnCreate() {
    // Hidden until the service gives its first answer.
    SetVisible(false);
    Bootstrapper::OnReadyAddListener(this, &Badge::Watch);
}

void Badge::StopAnimation() {
    if (!animation.IsActive()) return;
    animation.Kill();
    GetObject().SetLocalScale(baseScale);
    RectTransform::Of(GetObject()).SetAnchoredPosition(basePosition);
}

void InfoBadge::Fields(FieldList& fields) {
    Badge::Fields(fields);
    fields.Add("infoBadge", infoBadge);
    fields.Add("image", image).Required();
    fields.Add("UpgradeSprite", UpgradeSprite);
    fields.Add("InfoSprite", InfoSprite);
    fields.Add("bigScale", bigScale);
}

void InfoBadge::Watch(IBadgeService& badges) {
    badges.ShouldShowBadge(infoBadge, this, [this](bool visible, BadgeType look) {
        // Movement reads this look, so it is stored before the restart that swaps a pulse for a
        // bob.
        badgeType = look;
        SetVisible(visible);
        image->SetSprite(look == BadgeType::Info ? InfoSprite : UpgradeSprite);
        RestartAnimation();
    });
}

Tween InfoBadge::Movement() const {
    constexpr float kBobDistance = 10;
    return badgeType == BadgeType::Info ? Pulse(bigScale) : Bob(kBobDistance);
}

void UpgradeWeaponBadge::Fields(FieldList& fields) {
    Badge::Fields(fields);
    fields.Add("weaponName", weaponName);
    fields.Add("moveDistance", moveDistance);
}

void UpgradeWeaponBadge::Watch(IBadgeService& badges) {
    badges.ShouldShowWeaponBadge(weaponName, this, [this](bool visible) { SetVisible(visible); });
}

void CanBuyWithAdsBadge::Fields(FieldList& fields) {
    Badge::Fields(fields);
    fields.Add("badgeType", badgeType);
    fields.Add("bigScale", bigScale);
}

void CanBuyWithAdsBadge::Actions(ActionList& actions) {
    // Just the exact text "true" counts as on; other text activates the object.
    actions.Add("DisableOnActivate", [this](std::string_view isOn) { DisableOnActivate(isOn == "true"); });
}

void CanBuyWithAdsBadge::Watch(IBadgeService& badges) {
    badges.ShouldShowCanBuyWithAdsBadge(badgeType, this, [this](bool visible) { SetVisible(visible); });
}

}  // namespace pellowin
