/*
 * Builds a cell for each valid reward up front, reveals the cells one by one, and then brings in
 * the button that answers and closes. Show builds the timeline, while OnReady separately supplies
 * the event bus and the tap handler.
 */
#include "game/ui/battle/popups/reward_popup.h"

#include "core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_tweens.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/ui/battle/popups/reward_item.h"

namespace pellowin {
namespace {

constexpr Seconds kCellInterval = 0.12f;
constexpr Seconds kContinueDelay = 0.3f;
constexpr Seconds kGrowTime = 0.35f;
constexpr Seconds kFadeTime = 0.25f;
constexpr float kPunch = 0.08f;
constexpr Seconds kPunchTime = 0.2f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

Tween Grow(Object& object) {
    return Tweens::ScaleTo(object, Vec3::Uniform(1), kGrowTime).SetEase(Ease::OutBack);
}

}  // namespace

void RewardPopUp::Fields(FieldList& fields) {
    fields.Add("cell", cell).Required();
    fields.Add("rewardList", rewardList).Required();
    fields.Add("tapToContinue", tapToContinue).Required();
}

void RewardPopUp::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    Bootstrapper::OnReadyAddListener(this, &RewardPopUp::OnReady);
    // Hidden until RevealContinue, so the player cannot tap on before the timeline has run
    // through.
    tapToContinue->GetObject().SetActive(false);

    const Tween reveal = Tweens::Sequence(this).SetRealTime();
    for (const std::any& parameter : parameters) {
        const auto* data = std::any_cast<RewardItemData>(&parameter);
        if (!data) {
            // The rest are still shown, and the player can still go on.
            Log::Error("A reward popup was given something that is not a reward");
            continue;
        }
        Object& reward = cell->CopyFor(*data, *rewardList);
        // Cells start 0.12 s apart but take longer to grow, so neighbours overlap. Three rewards
        // start at 0, 0.12 and 0.24 s, and the button follows at 0.36 + 0.3 = 0.66 s. Without
        // rewards it comes after 0.3 s.
        reveal.AppendCallback([&] { RevealCell(reward); }).AppendInterval(kCellInterval);
    }
    reveal.AppendInterval(kContinueDelay).OnComplete([this] { RevealContinue(); });
}

void RewardPopUp::OnReady(IEventBus& bus) {
    eventBus = &bus;
    eventBus->Publish(BusKeys::PopupShow);
    tapToContinue->onClick.Add(this, [this] {
        eventBus->Publish(BusKeys::PopupClosed);
        Done();
        Close();
    });
}

void RewardPopUp::RevealCell(Object& reward) {
    // The timeline starts in Show and does not wait for OnReady, so the bus may still be null. The
    // cell is then revealed without the event.
    if (eventBus) eventBus->Publish(BusKeys::RewardItem);
    CanvasGroup& group = reward.GetOrAdd<CanvasGroup>();
    group.SetAlpha(0);
    // Growth and fade start together. The punch waits for the 0.35 s growth, so it begins from
    // full scale, and the cell is done after 0.55 s.
    Tweens::Sequence(this)
        .Append(Grow(reward))
        .Join(Tweens::FadeTo(group, 1, kFadeTime))
        .Append(Tweens::PunchScale(reward, Vec3::Uniform(kPunch), kPunchTime, kPunchVibrato, kPunchElasticity));
}

void RewardPopUp::RevealContinue() {
    Object& button = tapToContinue->GetObject();
    // Scaled to nothing before it is switched on, so it does not flash up at full size.
    button.SetLocalScale({});
    button.SetActive(true);
    Grow(button).SetRealTime();
}

}  // namespace pellowin
