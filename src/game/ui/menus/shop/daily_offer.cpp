/*
 * Keeps an ad offer's count, button and countdown up to date. `ShowUses` takes in the counts and
 * starts the clock, and `Connect` supplies the ads and the record profile; the countdown waits
 * until both have run. When a step finds a new window it does not reset the uses itself, but
 * announces a change on the profile so that they are counted again.
 */
#include "game/ui/menus/shop/daily_offer.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_ads_manager.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/device/localization/localize.h"

namespace pellowin {
namespace {

constexpr Seconds kCountdownStep = 1;

}  // namespace

void DailyOffer::Fields(FieldList& fields) {
    fields.Add("BuyButton", BuyButton).Required();
    fields.Add("adCount", adCount);
    fields.Add("waitIcon", waitIcon);
}

void DailyOffer::Connect(IAdsManager& ads, IPlayerProfileManager& profileManager) {
    adsManager = &ads;
    recordProfile = profileManager.Get<RecordProfile>();
}

void DailyOffer::ShowUses(int used, int limit, RemindTime getRemindTime) {
    // The floor keeps 3 uses of a limit of 2 at "0/2".
    if (adCount) adCount->SetText(fmt::format("{}/{}", std::max(limit - used, 0), limit));
    if (waitIcon) waitIcon->SetActive(false);
    isInteractable = used < limit;
    GetRemindTime = std::move(getRemindTime);
    remindTime = GetRemindTime();
    isInited = true;
    // A full timer makes the next update step at once, without a second's delay.
    timer = kCountdownStep;
    if (recordProfile) startNumber = recordProfile->GetTodayGemBundleNumber();
    RefreshButton();
}

void DailyOffer::RefreshButton() {
    // Before `Connect` the button is left as it was.
    if (adsManager) BuyButton->SetInteractable(isInteractable && adsManager->HasRewarded());
}

void DailyOffer::OnUpdate() {
    if (!isInited || !recordProfile) return;
    timer += Time::Delta();
    if (timer < kCountdownStep) return;
    timer = 0;
    StepCountdown();
}

void DailyOffer::StepCountdown() {
    // Time left normally falls, as from 40 to 39. A rise, as from 5 to 3600, means that a new
    // window has begun.
    const std::int64_t lastRemindTime = std::exchange(remindTime, GetRemindTime());
    // A window has the same number as the one a day before it, which only the time left gives away.
    const bool isNewWindow = recordProfile->GetTodayGemBundleNumber() != startNumber || remindTime > lastRemindTime;
    if (isNewWindow) return recordProfile->StateHasChanged();

    // Without trusted time there is no end to count down to.
    if (isInteractable || remindTime <= 0) return;
    if (adCount) adCount->SetText(LocalizeDuration(remindTime));
    if (waitIcon) waitIcon->SetActive(true);
}

}  // namespace pellowin
