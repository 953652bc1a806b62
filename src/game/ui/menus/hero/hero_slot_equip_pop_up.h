#pragma once

#include "game/ui/menus/hero/hero_item_looks.h"
#include "game/ui/menus/hero/hero_popup.h"

namespace pellowin {

class Image;
class IScreenManager;
class Text;

/// Sets an item of the inventory beside the one in its slot, to be equipped or recycled. Its parameter is the item's
/// id.
class HeroSlotEquipPopUp final : public HeroPopup {
public:
    std::string_view Name() const override { return "HeroSlotEquipPopUp"; }
    void Fields(FieldList& fields) override;

    void StateHasChanged();

private:
    void OnReady(const PopupParameters& parameters) override;
    void OnDismiss() override;
    void OnDestroy() override;

    void CompareWithEquipped(const HeroItemSO& item);
    void ShowItems();
    void ShowValues();
    void Equip();
    void Recycle();

    Ref<Text> currentName;
    Ref<Text> newName;
    Ref<Text> currentValue;
    Ref<Text> newValue;
    std::vector<Ref<Text>> statLables;
    ObjectArray currentGradeTitles;
    ObjectArray newGradeTitles;
    ObjectArray currentGradeIcons;
    ObjectArray newGradeIcons;
    /// The mark for a better item, then that for a worse one.
    ObjectArray valueStats;
    Ref<Image> currentIcon;
    Ref<Image> newIcon;
    Ref<Text> recycleGain;
    Ref<Button> recycleButton;
    Ref<Button> equipButton;

    IScreenManager* screenManager = nullptr;
    HeroSlotNames CurrentSlotName{};
    const HeroItemSO* currentItem = nullptr;
    const HeroItemSO* newItem = nullptr;
};

}  // namespace pellowin
