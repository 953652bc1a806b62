/*
 * Guides the player to one target by shrinking a hole around it, with an animated hand beside it
 * and input blocked elsewhere. Show sets the target and activates the object, and OnFrameEnd then
 * moves the hole, the hand and the shade until the target is cleared or inactive. It all runs on
 * real time, so it also works while the game is paused.
 */
#include "game/ui/menus/navigation/spotlight_controller.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace pellowin {
namespace {

// The hole starts this wide each time and closes in from there.
constexpr Vec2 kOpeningSize{1000, 1000};
constexpr Seconds kHandBeat = 0.3f;
/// In canvas units above the screen's bottom edge. Lower down there is no room for a hand below the hole.
constexpr float kHandFlipHeight = 140;
/// How far the hand reaches to the right of the hole's centre. Nearer to that edge it is mirrored.
constexpr float kHandReach = 170;

}  // namespace

void SpotlightController::Fields(FieldList& fields) {
    fields.Add("canvasGroup", canvasGroup).Required();
    fields.Add("button", button).Required();
    fields.Add("smoothTime", smoothTime);
    fields.Add("maxSpeed", maxSpeed);
    fields.Add("rectTransform", rectTransform).Required();
    fields.Add("HandDownImage", HandDownImage).Required();
    fields.Add("HandUpImage", HandUpImage).Required();
    fields.Add("HandSprite", HandSprite);
    fields.Add("HandHitSprite", HandHitSprite);
    fields.Add("padding", padding);
}

// The position is not reset, so the hole glides over from wherever it last stood.
void SpotlightController::Show(Object& target, Vec3 newOffset, bool newCanSkip, bool newIsDark) {
    traget = &RectTransform::Of(target);
    offset = newOffset;
    canSkip = newCanSkip;
    isDark = newIsDark;
    rectTransform->SetSizeDelta(kOpeningSize);
    canvasGroup->SetAlpha(0);
    // Input passes over the target alone, however wide the drawn hole still is.
    canvasGroup->SetHole(traget.Get());
    SetBlocking(true);
    ScrollView* list = target.GetInParents<ScrollView>();
    if (list) list->Reveal(*traget);
    // A target that must be used cannot be scrolled away. A skippable one leaves its list free,
    // and passing null also releases a list held before.
    HoldStill(canSkip ? nullptr : list);
    GetObject().SetActive(true);
    GetObject().SetAsLastSibling();
}

// Input is released at once, while the object itself goes inactive at the next OnFrameEnd, which
// finds no target.
void SpotlightController::Hide() {
    SetBlocking(false);
    traget = nullptr;
}

void SpotlightController::OnCreate() {
    button->onClick.Add(this, [this] {
        if (canSkip) Hide();
    });
}

void SpotlightController::OnFrameEnd() {
    if (!traget || !traget->GetObject().IsActive()) return GetObject().SetActive(false);
    CloseInOnTarget();
    AnimateHand();
    KeepHandOnScreen();
}

void SpotlightController::SetBlocking(bool blocking) {
    canvasGroup->SetBlocksRaycasts(blocking);
    canvasGroup->SetInteractable(blocking);
}

void SpotlightController::HoldStill(ScrollView* list) {
    // Releasing the old list before holding the new one lets the same list be passed twice and
    // still end up held.
    if (heldList) heldList->SetEnabled(true);
    heldList = list;
    if (heldList) heldList->SetEnabled(false);
}

void SpotlightController::AnimateHand() {
    timerSperite += Time::RealDelta();
    if (timerSperite > kHandBeat) {
        timerSperite = 0;
        IsHandSprite = !IsHandSprite;
        for (Image* hand : {HandDownImage.Get(), HandUpImage.Get()}) {
            hand->SetSprite(IsHandSprite ? HandSprite : HandHitSprite);
        }
    }
}

// Position is in screen pixels, so the limits in canvas units are multiplied by the scale factor.
// At a factor of 2 the hand needs 340 pixels to the right: a hole at 800 on a screen ending at
// 1080 has 280, so the hand is mirrored. Below 280 pixels of height the upper hand, flipped
// vertically, takes over.
void SpotlightController::KeepHandOnScreen() {
    const Vec3 hole = rectTransform->GetObject().Position();
    const float rightEdge = RectTransform::Of(GetObject()).ScreenRect().max.x;
    const float side = rightEdge - hole.x >= kHandReach * Canvas::ScaleFactor() ? 1 : -1;
    HandDownImage->GetObject().SetLocalScale({side, 1, 1});
    HandUpImage->GetObject().SetLocalScale({side, -1, 1});

    const bool hasRoomBelow = hole.y >= kHandFlipHeight * Canvas::ScaleFactor();
    HandDownImage->GetObject().SetActive(hasRoomBelow);
    HandUpImage->GetObject().SetActive(!hasRoomBelow);
}

void SpotlightController::CloseInOnTarget() {
    const Seconds step = Time::RealDelta();
    // Without the dark shade the alpha stays at 0, while the hole and hand still follow the
    // target.
    canvasGroup->SetAlpha(isDark ? SmoothDamp(canvasGroup->Alpha(), 1, alphaVelocity, smoothTime, maxSpeed, step) : 0);

    const Rect target = traget->ScreenRect();
    Object& hole = rectTransform->GetObject();
    hole.SetPosition(
        SmoothDamp(hole.Position(), offset + target.Center(), positionVelocity, smoothTime, maxSpeed, step));
    // Pixels become canvas units, and the padding is added once per axis, not once per side. A
    // target of 300 by 200 pixels at a factor of 2 with a padding of 20 gives 170 by 120.
    const Vec2 size = target.Size() / Canvas::ScaleFactor() + Vec2{padding, padding};
    rectTransform->SetSizeDelta(
        SmoothDamp(rectTransform->SizeDelta(), size, sizeVelocity, smoothTime, maxSpeed, step).XY());
}

}  // namespace pellowin
