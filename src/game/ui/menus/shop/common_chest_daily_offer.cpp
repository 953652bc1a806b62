/*
 * Gives a common chest for watching a rewarded ad, and hides the card while none can be had. Once
 * start-up is ready, changes of the record profile lead to `RefreshState`, which counts the uses
 * and passes them to the base class. That calls back into `RefreshButton`, where the card's
 * visibility follows the button. A click puts up a spinner and asks for the ad, and both outcomes
 * take the spinner down before anything else on screen is refreshed.
 */
#include "game/ui/menus/shop/common_chest_daily_offer.h"

#include "core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_group.h"
#include "game/contracts/chest_type.h"
#include "game/contracts/i_ads_manager.h"
#include "game/contracts/i_notification_service.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {
namespace {

constexpr std::string_view kSpinner = "LoadingSpinnerPopup";

}  // namespace

void CommonChestDailyOffer::Fields(FieldList& fields) {
    DailyOffer::Fields(fields);
    fields.Add("canvas", canvas).Required();
    fields.Add("layoutElement", layoutElement).Required();
}

void CommonChestDailyOffer::OnCreate() {
    Bootstrapper::Inject(this, chestService, eventBus, profileManager, screenManager, resources, notificationService);
    Bootstrapper::OnReadyAddListener(this, &CommonChestDailyOffer::Init);
    BuyButton->onClick.Add(this, &CommonChestDailyOffer::OpenWithAd);
}

/// The shop can be replaced while its ad is on, and the ad's answer then goes nowhere, so the spinner goes now.
void CommonChestDailyOffer::OnDestroy() {
    if (screenManager && !Scene::Current().IsClosing()) CloseSpinner();
}

void CommonChestDailyOffer::Init(IAdsManager& ads) {
    // Connecting comes first because it sets `recordProfile`, which the next line uses.
    Connect(ads, *profileManager);
    recordProfile->OnChanged.Add(this, &CommonChestDailyOffer::RefreshState);
    ads.OnAdAvailabilityChanged.Add(this, std::bind_front(&CommonChestDailyOffer::OnAdAvailabilityChanged, this));
}

void CommonChestDailyOffer::RefreshState() {
    // No count is treated as all uses spent, so the card is withheld instead of offered: 1 of 1
    // used leaves 0.
    const int used = recordProfile->TryGetTodayCommonChestCountAndCleanup().value_or(MaxCount);
    ShowUses(used, MaxCount, [this] { return recordProfile->GetTodayCommonChestRemindTime(); });
    // Both fields were just set by `ShowUses`, so this check has to follow it.
    if (!isInteractable && remindTime > 0) ScheduleReadyNotification();
}

void CommonChestDailyOffer::RefreshButton() {
    DailyOffer::RefreshButton();
    RefreshUIElement();
}

void CommonChestDailyOffer::RefreshUIElement() {
    // The button's state already combines a use being left with an ad being loaded, so either one
    // missing hides the card and gives up its place in the row.
    const bool isOffered = BuyButton->Interactable();
    canvas->SetAlpha(isOffered ? 1 : 0);
    canvas->SetInteractable(isOffered);
    canvas->SetBlocksRaycasts(isOffered);
    layoutElement->SetIgnoreLayout(!isOffered);
}

void CommonChestDailyOffer::ScheduleReadyNotification() {
    // `RefreshState` can run many times in one window. Cancelling the stored notification first
    // keeps them from piling up.
    notificationService->CancelNotification(recordProfile->NotificationID);
    recordProfile->NotificationID =
        notificationService->AddNotification(Localize("TEXT_NOTIFICATION_COMMON_CHEST_READY_TITLE"),
                                             Localize("TEXT_NOTIFICATION_COMMON_CHEST_READY_MESSAGE"), remindTime);
}

void CommonChestDailyOffer::OpenWithAd() {
    if (!isInteractable) return;
    ShowSpinner();
    adsManager->ShowRewarded("Open Common Chest", this, [this] { OnRewarded(); }, [this] { OnFailed(); });
}

void CommonChestDailyOffer::OnRewarded() {
    CloseSpinner();
    // The use is recorded before the chest is opened. If it cannot be recorded, no chest is given
    // and nothing is saved.
    if (recordProfile->TryAddNowForCommonChest()) {
        eventBus->Publish(BusKeys::ChestOpenClicked, ChestType::Common, 1, "Ad");
        chestService->TryOpenChest(ChestId, true);
        profileManager->Save(*recordProfile, true);
    }
    RefreshState();
}

void CommonChestDailyOffer::OnFailed() {
    Log::Error("Cant Show Ad Right Now!");
    CloseSpinner();
    // A failed ad spends no use, so the counts stand and just the button needs another look.
    RefreshButton();
}

void CommonChestDailyOffer::OnAdAvailabilityChanged(std::string_view location, bool) {
    // The flag is ignored because `RefreshButton` asks the ads manager itself.
    if (location == AdLocations::Rewarded) RefreshButton();
}

/// An ad can fail at once. A spinner that was still loading would come up after that, and stay.
void CommonChestDailyOffer::ShowSpinner() {
    resources->Popups().LoadNow(EntryNamed(kSpinner));
    screenManager->ShowPopup(kSpinner);
}

void CommonChestDailyOffer::CloseSpinner() {
    // Checks the name first, so that a different popup on top is not closed by mistake.
    if (screenManager->IsCurrentPopup(kSpinner)) screenManager->CloseCurrentPopup();
}

}  // namespace pellowin
