/*
 * Gives the popups derived from it their services and the hero profile, and then hands over to
 * them through OnReady. Show injects the services, waits until the bootstrapper is ready, and only
 * then fetches the profile. The helpers go through these pointers, so a derived class may call
 * them from OnReady onwards but not earlier.
 */
#include "game/ui/menus/hero/hero_popup.h"

#include "engine/ui/controls/button.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/economy/hero/hero_stats.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {

void HeroPopup::Fields(FieldList& fields) {
    fields.Add("closeButton", closeButton).Required();
    fields.Add("onLevelBought", onLevelBought);
}

void HeroPopup::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    Bootstrapper::Inject(this, eventBus, heroService, profileManager, towerUpgradeData, resourceManager);
    // Copies the parameters, because the listener may run after Show has returned and the caller's
    // reference is no longer valid.
    Bootstrapper::OnReadyAddListener(this, [this, parameters] {
        heroProfile = profileManager->Get<HeroProfile>();
        closeButton->onClick.Add(this, &HeroPopup::Dismiss);
        OnReady(parameters);
    });
}

void HeroPopup::Dismiss() {
    eventBus->Publish(BusKeys::CloseButton);
    // Runs ahead of Close, so a derived class can act while the popup is still open. WindowClosed
    // is published after both.
    OnDismiss();
    Close();
    eventBus->Publish(BusKeys::WindowClosed);
}

float HeroPopup::StatOf(const HeroItemSO& item, int level) const {
    // A new HeroStats for each call keeps no numbers between calls, so a stat is worked out from
    // the profile as it is now.
    return HeroStats(*heroProfile, *resourceManager, *towerUpgradeData).StrengthAt(item, level);
}

std::string HeroPopup::NextPriceText(HeroSlotNames slot) const {
    const CostValue price = HeroStats(*heroProfile, *resourceManager, *towerUpgradeData).NextLevelPrice(slot);
    return price.ToStringWithCurrencyIcon(*profileManager);
}

void HeroPopup::CelebrateIfAffordable(HeroSlotNames slot) const {
    // Checks and raises the event but buys nothing, so the caller has to make the purchase
    // afterwards.
    if (heroService->CanUpgradeHeroSlotLevel(slot)) onLevelBought.Invoke();
}

void HeroPopup::CompleteObjective(std::string_view name) const {
    profileManager->Get<TutorialProfile>()->Compelete(name);
}

}  // namespace pellowin
