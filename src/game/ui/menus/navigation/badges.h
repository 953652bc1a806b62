#pragma once

#include "engine/animation/tween.h"
#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "game/contracts/i_badge_service.h"

namespace pellowin {

class CanvasGroup;
class Image;

/// A small mark that shows while the badge service says so, and moves all the time, even while the game stands still.
class Badge : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void SetVisible(bool visible);
    void RestartAnimation();
    Tween Pulse(float bigScale) const;
    Tween Bob(float distance) const;

private:
    /// Asks the service to be kept informed.
    virtual void Watch(IBadgeService& badges) = 0;
    /// One way of the movement, which is played back and forth.
    virtual Tween Movement() const = 0;

    void OnCreate() override;
    void OnEnable() override { RestartAnimation(); }
    void OnDisable() override { StopAnimation(); }
    void StopAnimation();

    Ref<CanvasGroup> canvasGroup;
    Seconds stepDuration = 0.5f;
    Tween animation;
    Vec3 baseScale;
    Vec2 basePosition;
};

/// On a footer tab: an alert that pulses, or an upgrade arrow that bobs.
class InfoBadge final : public Badge {
public:
    void Fields(FieldList& fields) override;

private:
    void Watch(IBadgeService& badges) override;
    Tween Movement() const override;

    InfoBadgeType infoBadge = InfoBadgeType::Shop;
    Ref<Image> image;
    Sprite UpgradeSprite;
    Sprite InfoSprite;
    float bigScale = 1.3f;
    BadgeType badgeType = BadgeType::Upgrade;
};

/// On the card of a weapon that can be upgraded.
class UpgradeWeaponBadge final : public Badge {
public:
    void Fields(FieldList& fields) override;

private:
    void Watch(IBadgeService& badges) override;
    Tween Movement() const override { return Bob(moveDistance).SetEase(Ease::InOutSine); }

    WeaponName weaponName{};
    float moveDistance = 8;
};

/// On an offer that an ad can pay for now.
class CanBuyWithAdsBadge final : public Badge {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    /// For the badge of a tab, which is pointless while that tab is open.
    void DisableOnActivate(bool isOn) { GetObject().SetActive(!isOn); }

private:
    void Watch(IBadgeService& badges) override;
    Tween Movement() const override { return Pulse(bigScale); }

    CanBuyWithAdsBadgeType badgeType = CanBuyWithAdsBadgeType::SoftEnergyAd;
    float bigScale = 1.3f;
};

}  // namespace pellowin
