#pragma once

#include "game/ui/menus/hero/hero_popup.h"

namespace pellowin {

class CurrencyHolder;
class Text;

/// Sells the backpack's next level, which carries more gold from one level of the game to the next.
class HeroBackpackUpgradePopUp final : public HeroPopup {
public:
    std::string_view Name() const override { return "HeroBackpackUpgradePopUp"; }
    void Fields(FieldList& fields) override;

    void StateHasChanged();

private:
    void OnReady(const PopupParameters& parameters) override;

    void LevelUp();

    Ref<CurrencyHolder> gearHolder;
    Ref<CurrencyHolder> gemHolder;
    Ref<Text> levelLabel;
    Ref<Text> oldCapacity;
    Ref<Text> newCapacity;
    Ref<Text> priceLabel;
    Ref<Button> levelUpButton;
    Ref<Object> levelUpDisabled;
    HeroSlotNames CurrentSlotName = HeroSlotNames::HeroBackpack;
};

}  // namespace pellowin
