/*
 * Draws one level of the road and plays its change from current to complete or from locked to
 * current. Init first clears the row through ResetVisuals and then lays out the resting state
 * through ShowState. The two Play methods build tween sequences owned by this object, which is how
 * ResetVisuals can end them when the row is bound again. The parity of the index, stored by Init,
 * decides which side the content stands on and which connector the later steps use.
 */
#include "game/ui/menus/levels/level_thumbnail.h"

#include <fmt/core.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/device/localization/localize.h"

namespace pellowin {
namespace {

// The scale from which the frame and the character grow when a level unlocks.
constexpr float kSproutScale = 0.15f;

// The connector images are optional fields, so a null image is passed over. Leaving out alpha sets
// it to 1, which also undoes an earlier fade.
void Show(const Ref<Image>& image, bool shown, float alpha = 1) {
    if (!image) return;
    image->GetObject().SetActive(shown);
    image->SetAlpha(alpha);
}

Tween Scale(Object& object, float scale, Seconds duration, Ease ease) {
    return Tweens::ScaleTo(object, Vec3::Uniform(scale), duration).SetEase(ease);
}

/// Dips to `low` and comes back to full size.
void AppendSettle(Tween sequence, Object& object, float low, Seconds eachWay) {
    sequence.Append(Scale(object, low, eachWay, Ease::InOutSine)).Append(Scale(object, 1, eachWay, Ease::InOutSine));
}

}  // namespace

// The parts of the two connectors are not marked as required. The three icon lists are checked in
// Validate instead.
void LevelThumbnail::Fields(FieldList& fields) {
    fields.Add("icons", icons);
    fields.Add("lockedIcons", lockedIcons);
    fields.Add("completedIcons", completedIcons);
    fields.Add("icon", icon).Required();
    fields.Add("iconParent", iconParent).Required();
    fields.Add("lockedIcon", lockedIcon).Required();
    fields.Add("completedIcon", completedIcon).Required();
    fields.Add("checkmark", checkmark).Required();
    fields.Add("character", character).Required();
    fields.Add("nameLable", nameLable).Required();
    fields.Add("difficultyLable", difficultyLable).Required();
    fields.Add("leftPlaceHolder", leftPlaceHolder).Required();
    fields.Add("rightPlaceHolder", rightPlaceHolder).Required();
    fields.Add("data", data).Required();
    fields.Add("rightLine", right.line);
    fields.Add("rightLineBits", right.bits);
    fields.Add("rightLineLocked", right.locked);
    fields.Add("leftLine", left.line);
    fields.Add("leftLineBits", left.bits);
    fields.Add("leftLineLocked", left.locked);
    fields.Add("lineBitFadeDuration", lineBitFadeDuration);
    fields.Add("lineBitDelay", lineBitDelay);
    fields.Add("button", button).Required();
}

// Init picks pictures with index modulo the list size, so an empty list would mean a division by
// zero.
void LevelThumbnail::Validate() {
    if (icons.empty() || lockedIcons.empty() || completedIcons.empty()) {
        throw std::invalid_argument("each of the three lists of icons needs a picture");
    }
}

void LevelThumbnail::OnCreate() {
    // The button gets one listener that looks up the callback at the time of the click. Init can
    // therefore swap the callback on each new binding without piling up listeners.
    button->onClick.Add(this, [this] {
        if (onClick) onClick();
    });
}

void LevelThumbnail::Init(bool isComplete, bool isLocked, std::string_view levelName, float difficulty, int index,
                          std::function<void()> newOnClick) {
    // This has to come first: it stops running tweens, which would otherwise go on changing the
    // row, and hides the marks and connectors that ShowState may turn on again.
    ResetVisuals();
    onClick = std::move(newOnClick);
    // The index counts from zero but the player sees it from one, so index 0 reads "1. " and the
    // name.
    nameLable->SetText(fmt::format("{}. {}", index + 1, levelName));
    // Up to seven significant digits without trailing zeros: 2 stays "2" and 1.5 stays "1.5".
    difficultyLable->SetText(fmt::format("{} {:.7g}", Localize("TEXT_DIFFICULTY"), difficulty));
    // Must be set before ShowState, which finds the connector through it.
    isEven = index % 2 == 0;
    // Pictures repeat along the road: with 3 icons, index 4 takes icon 1.
    icon->SetSprite(icons[index % icons.size()]);
    lockedIcon->SetSprite(lockedIcons[index % lockedIcons.size()]);
    completedIcon->SetSprite(completedIcons[index % completedIcons.size()]);
    // The content goes to the side opposite the active connector: an even row stands right and
    // uses the left one.
    const Ref<Object>& place = isEven ? rightPlaceHolder : leftPlaceHolder;
    RectTransform::Of(*data).SetAnchoredPosition(RectTransform::Of(*place).AnchoredPosition());
    ShowState(isComplete, isLocked);
}

// Call it after Init, which would fill the icon and may show the checkmark again.
void LevelThumbnail::PrepareAsCompletingLevel() {
    icon->SetFillAmount(0);
    checkmark->SetActive(false);
}

void LevelThumbnail::PrepareAsUnlockingLevel() {
    PrepareAsCompletingLevel();
    character->SetActive(false);
}

Tween LevelThumbnail::PlayCompleteAnimation(LevelThumbnail* nextThumbnail) {
    icon->SetFillAmount(1);
    HideConnectors();
    character->SetActive(true);
    character->SetLocalScale(Vec3::Uniform(1));
    SetCharacterAlpha(1);
    checkmark->SetActive(false);

    const Tween sequence = Tweens::Sequence(this)
                               .AppendInterval(0.65f)
                               .Append(Scale(*character, 1.12f, 0.45f, Ease::OutSine))
                               .Join(FadeCharacter(0, 0.45f))
                               .AppendCallback([this] { character->SetActive(false); })
                               .AppendInterval(0.15f)
                               .AppendCallback([this] {
                                   Show(iconParent, false);
                                   Show(lockedIcon, false);
                                   Show(completedIcon, true);
                                   checkmark->SetActive(true);
                                   // Shrunk in the same callback that shows it, so the checkmark
                                   // is not seen at full size before it pops up.
                                   checkmark->SetLocalScale({});
                               })
                               .Append(Scale(*checkmark, 1, 0.55f, Ease::OutBack));
    AppendSettle(sequence, *checkmark, 0.94f, 0.16f);
    AppendLineReveal(sequence.AppendInterval(0.35f));
    sequence.AppendInterval(0.15f);
    // The next row's method runs now, while the sequence is being built, so that row takes its
    // locked starting pose immediately and only its movement waits.
    return nextThumbnail ? sequence.Append(nextThumbnail->PlayUnlockAnimation()) : sequence;
}

Tween LevelThumbnail::PlayUnlockAnimation() {
    Object& frame = iconParent->GetObject();
    Object& lock = lockedIcon->GetObject();
    Show(lockedIcon, true);
    Show(iconParent, true, 0);
    Show(completedIcon, false);
    // Later siblings are drawn on top, so a lock in front is moved behind the frame that is to
    // cover it. With the frame at 2 and the lock at 4, the lock takes 2 and the frame moves to 3.
    // Indices compare only under the same parent.
    if (lock.Parent() == frame.Parent() && lock.SiblingIndex() > frame.SiblingIndex()) {
        lock.SetSiblingIndex(frame.SiblingIndex());
    }
    icon->SetFillAmount(1);
    icon->SetAlpha(0);
    frame.SetLocalScale(Vec3::Uniform(kSproutScale));
    character->SetActive(false);
    checkmark->SetActive(false);

    const Tween sequence = Tweens::Sequence(this)
                               .AppendInterval(0.15f)
                               .Append(Scale(frame, 1.12f, 0.45f, Ease::OutBack))
                               .Join(Tweens::FadeTo(*icon, 1, 0.25f).SetEase(Ease::OutSine))
                               .Join(Tweens::FadeTo(*iconParent, 1, 0.25f).SetEase(Ease::OutSine));
    AppendSettle(sequence, frame, 0.96f, 0.14f);
    // The lock stays until the frame has settled over it, so no gap shows between the two.
    sequence.AppendCallback([this] { Show(lockedIcon, false); })
        .AppendInterval(0.18f)
        .AppendCallback([this] {
            character->SetActive(true);
            character->SetLocalScale(Vec3::Uniform(kSproutScale));
            SetCharacterAlpha(0);
        })
        .Append(Scale(*character, 1.05f, 0.65f, Ease::OutBack))
        .Join(FadeCharacter(1, 0.45f));
    AppendSettle(sequence, *character, 0.96f, 0.18f);
    return sequence.AppendInterval(0.35f);
}

void LevelThumbnail::ResetVisuals() {
    Tweens::Kill(this);
    for (const Ref<Image>& image : {icon, iconParent, lockedIcon, completedIcon}) {
        image->GetObject().SetLocalScale(Vec3::Uniform(1));
        image->SetAlpha(1);
    }
    for (const Ref<Object>& mark : {checkmark, character}) {
        mark->SetLocalScale(Vec3::Uniform(1));
        mark->SetActive(false);
    }
    icon->SetFillFrom(FillDirection::FromBottom);
    SetCharacterAlpha(1);
    HideConnectors();
}

void LevelThumbnail::HideConnectors() {
    for (const Connector* connector : {&left, &right}) {
        Show(connector->line, false, 0);
        Show(connector->locked, false);
        for (const Ref<Image>& bit : connector->bits) Show(bit, false, 0);
    }
}

// Locked wins over complete: a row with both flags shows the lock and no checkmark. The character
// stays hidden in every state, as ResetVisuals left it.
void LevelThumbnail::ShowState(bool isComplete, bool isLocked) {
    const bool isDone = isComplete && !isLocked;
    Show(lockedIcon, isLocked);
    Show(completedIcon, isDone);
    Show(iconParent, !isLocked && !isComplete);
    icon->SetFillAmount(isLocked ? 0 : 1);
    checkmark->SetActive(isDone);
    if (!isDone) return;
    // The line is active but transparent, so the bits are what is seen of a finished road.
    Show(ActiveConnector().line, true, 0);
    for (const Ref<Image>& bit : ActiveConnector().bits) Show(bit, true);
}

// Lights the bits one after another in list order, skipping empty entries. Three bits at the
// default 0.16 and 0.07 seconds take 0.69 seconds.
void LevelThumbnail::AppendLineReveal(Tween sequence) {
    sequence.AppendCallback([this] { Show(ActiveConnector().line, true, 0); });
    for (const Ref<Image>& bit : ActiveConnector().bits) {
        if (!bit) continue;
        // The reference to the bit is captured by value, because the callback runs long after this
        // loop has ended.
        sequence.AppendCallback([bit] { Show(bit, true, 0); })
            .Append(Tweens::FadeTo(*bit, 1, lineBitFadeDuration).SetEase(Ease::OutSine))
            .AppendInterval(lineBitDelay);
    }
}

void LevelThumbnail::SetCharacterAlpha(float alpha) {
    if (CanvasGroup* group = character->Get<CanvasGroup>()) group->SetAlpha(alpha);
}

Tween LevelThumbnail::FadeCharacter(float alpha, Seconds duration) {
    CanvasGroup* group = character->Get<CanvasGroup>();
    // Without a canvas group an empty sequence is returned, so that callers can join the result
    // without a check.
    return group ? Tweens::FadeTo(*group, alpha, duration).SetEase(Ease::OutSine) : Tweens::Sequence(this);
}

}  // namespace pellowin
