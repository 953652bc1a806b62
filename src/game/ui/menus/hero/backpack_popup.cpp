/*
 * Counts coins from one label into another while a bar fills. Show reads both parameters before it
 * calls Animate, because ShowPacked works out each label from goldAmount and finalBackpackAmount.
 * Animate draws the start, waits kDelay and then drives ShowPacked through a tween.
 */
#include "game/ui/menus/hero/backpack_popup.h"

#include "core/strings.h"
#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellowin {
namespace {

constexpr Seconds kDelay = 0.2f;
constexpr Seconds kCountTime = 1.5f;
constexpr float kPunch = 0.2f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

Tween Punch(const Text& label) {
    return Tweens::PunchScale(label.GetObject(), Vec3::Uniform(kPunch), kCountTime, kPunchVibrato, kPunchElasticity);
}

}  // namespace

void BackpackPopup::Fields(FieldList& fields) {
    fields.Add("backpackFill", backpackFill).Required();
    fields.Add("goldLabel", goldLabel).Required();
    fields.Add("backpackLabel", backpackLabel).Required();
    fields.Add("claimButton", claimButton).Required();
}

void BackpackPopup::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    goldAmount = ParameterAt<int>(parameters, 0).value_or(0);
    // The smaller of the two: 500 coins and a capacity of 300 pack 300 and leave 200. Without a
    // capacity nothing is packed.
    finalBackpackAmount = std::min(goldAmount, ParameterAt<int>(parameters, 1).value_or(0));
    claimButton->onClick.Add(this, [this] { Close(); });
    Animate();
}

void BackpackPopup::OnDestroy() {
    Popup::OnDestroy();
    Done();
}

void BackpackPopup::Animate() {
    // Sets the labels and the bar at once, so that they are right during the delay as well.
    ShowPacked(0);
    const Tween count = Tweens::Progress(this, kCountTime, [this](float share) { ShowPacked(share); });
    Tweens::Sequence(this)
        .SetDelay(kDelay)
        .Append(count.SetEase(Ease::OutCubic))
        .Join(Punch(*goldLabel))
        .Join(Punch(*backpackLabel));
}

void BackpackPopup::ShowPacked(float share) {
    // With 500 coins, 300 to pack and a share of 0.5, the labels read 350 and 150. Their sum stays
    // goldAmount. The product is a double because a float cannot hold every large int, so a share
    // of 1 gives exactly finalBackpackAmount.
    const auto packed = static_cast<int>(static_cast<double>(share) * finalBackpackAmount);
    goldLabel->SetText(FormatGrouped(goldAmount - packed));
    backpackLabel->SetText(FormatGrouped(packed));
    backpackFill->SetFillAmount(share);
}

}  // namespace pellowin
