#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/frame/screens/screen_overlays.h"

namespace pellowin {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;

/// The tutorial's overlay: a hole that closes in on a control, with a hand that taps it. Only that control can be
/// touched. It moves in real time, and switches itself off when its target goes.
class SpotlightController final : public Component, public ISpotlight {
public:
    void Fields(FieldList& fields) override;

    void Show(Object& target, Vec3 offset, bool canSkip, bool isDark) override;
    void Hide() override;

private:
    void OnCreate() override;
    void OnFrameEnd() override;
    void OnDisable() override { HoldStill(nullptr); }
    void SetBlocking(bool blocking);
    /// Lets go of the list that was held before.
    void HoldStill(ScrollView* list);
    void AnimateHand();
    void KeepHandOnScreen();
    void CloseInOnTarget();

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> button;
    Seconds smoothTime = 0.1f;
    float maxSpeed = 0.1f;
    /// The hole.
    Ref<RectTransform> rectTransform;
    Ref<Image> HandDownImage;
    Ref<Image> HandUpImage;
    Sprite HandSprite;
    Sprite HandHitSprite;
    float padding = 0;

    Ref<RectTransform> traget;
    /// The list around a target that cannot be skipped. A drag would scroll the only way out beyond reach.
    Ref<ScrollView> heldList;
    Vec3 offset;
    bool canSkip = false;
    bool isDark = false;
    Vec3 positionVelocity;
    Vec3 sizeVelocity;
    float alphaVelocity = 0;
    bool IsHandSprite = true;
    Seconds timerSperite = 0;
};

}  // namespace pellowin
