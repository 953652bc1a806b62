#pragma once

#include "game/ui/menus/hero/hero_item_looks.h"
#include "game/ui/menus/hero/hero_popup.h"

namespace pellowin {

class CurrencyHolder;
class Image;
class Text;

/// Sells the levels of an equipment slot, one or as many as the player can pay. Its parameter is the `HeroSlotNames`.
class HeroSlotUpgradePopUp final : public HeroPopup {
public:
    std::string_view Name() const override { return "HeroSlotUpgradePopUp"; }
    void Fields(FieldList& fields) override;

    void StateHasChanged();

private:
    void OnReady(const PopupParameters& parameters) override;

    void ShowItem(const HeroItemSO& item);
    void LevelUp();
    void LevelUpToMax();

    Ref<CurrencyHolder> designHolder;
    Ref<CurrencyHolder> dustHolder;
    Ref<Text> title;
    Ref<Text> levelLabel;
    ObjectArray titleGrades;
    ObjectArray gradeIcons;
    Ref<Image> itemIcon;
    Ref<Text> itemName;
    Ref<Text> itemDefinition;
    Ref<Text> oldStat;
    Ref<Text> newStat;
    Ref<Text> slotParameter;
    Ref<Text> priceLabel;
    Ref<Button> maxLevelButton;
    Ref<Object> maxLevelDisabled;
    Ref<Button> levelUpButton;
    Ref<Object> levelUpDisabled;

    HeroSlotNames CurrentSlotName = HeroSlotNames::HeroWeaponSlot;
};

}  // namespace pellowin
