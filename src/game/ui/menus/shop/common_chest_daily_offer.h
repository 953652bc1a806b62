#pragma once

#include "game/contracts/i_chest_service.h"
#include "game/ui/menus/shop/daily_offer.h"

namespace pellowin {

class CanvasGroup;
class IEventBus;
class INotificationService;
class IResourceManager;
class IScreenManager;
class LayoutElement;

/// One common chest for an ad in each window. The card leaves its row while it cannot be taken, and a notification
/// tells the player when the next one is ready.
class CommonChestDailyOffer final : public DailyOffer {
public:
    void Fields(FieldList& fields) override;

private:
    static constexpr int MaxCount = 1;
    static constexpr std::string_view ChestId = ChestIds::kCommon;

    void OnCreate() override;
    void OnDestroy() override;
    void Init(IAdsManager& ads);

    void RefreshState();
    void RefreshButton() override;
    void RefreshUIElement();
    void ScheduleReadyNotification();

    void OpenWithAd();
    void OnRewarded();
    void OnFailed();
    void OnAdAvailabilityChanged(std::string_view location, bool isAvailable);
    void ShowSpinner();
    void CloseSpinner();

    Ref<CanvasGroup> canvas;
    Ref<LayoutElement> layoutElement;

    IChestService* chestService = nullptr;
    IEventBus* eventBus = nullptr;
    IPlayerProfileManager* profileManager = nullptr;
    IScreenManager* screenManager = nullptr;
    IResourceManager* resources = nullptr;
    INotificationService* notificationService = nullptr;
};

}  // namespace pellowin
