#pragma once

#include "engine/scene/designer_event.h"
#include "game/data/enums.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class HeroItemSO;
class HeroProfile;
class IEventBus;
class IHeroService;
class IPlayerProfileManager;
class IResourceManager;
class ITowerUpgradeData;

/// What the popups of the hero screen share: their services and their way of closing.
class HeroPopup : public Popup {
public:
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) final;

protected:
    /// Closes it as its close button does.
    void Dismiss();
    /// The stat that `item` gives in a slot of that level.
    float StatOf(const HeroItemSO& item, int level) const;
    /// What the player has and what the slot's next level costs, behind the currency's picture.
    std::string NextPriceText(HeroSlotNames slot) const;
    /// Raises `onLevelBought`, for a purchase of that slot's next level that is about to succeed.
    void CelebrateIfAffordable(HeroSlotNames slot) const;
    void CompleteObjective(std::string_view name) const;

    IEventBus* eventBus = nullptr;
    IHeroService* heroService = nullptr;
    IPlayerProfileManager* profileManager = nullptr;
    ITowerUpgradeData* towerUpgradeData = nullptr;
    HeroProfile* heroProfile = nullptr;

private:
    /// Once it is shown and the services are there.
    virtual void OnReady(const PopupParameters& parameters) = 0;
    virtual void OnDismiss() {}

    Ref<Button> closeButton;
    DesignerEvent onLevelBought;
    IResourceManager* resourceManager = nullptr;
};

}  // namespace pellowin
