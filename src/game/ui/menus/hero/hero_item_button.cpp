/*
 * Fills one item cell and, where a button is set, opens the equip popup with the item's id as its
 * parameter.
 */
#include "game/ui/menus/hero/hero_item_button.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {

void HeroItemButton::Fields(FieldList& fields) {
    fields.Add("button", button);
    fields.Add("itemIcon", itemIcon).Required();
    fields.Add("backgrounds", backgrounds);
}

void HeroItemButton::Initialize(int itemID, Sprite icon, int itemGrade) {
    id = itemID;
    grade = itemGrade;
    itemIcon->SetSprite(icon);
    itemIcon->GetObject().SetActive(true);
    ShowGrade(backgrounds, grade);
}

void HeroItemButton::OnCreate() {
    // The tap handler is tied to creation and not to Initialize, so filling a cell again adds no
    // second handler.
    if (button) Bootstrapper::OnReadyAddListener(this, &HeroItemButton::OnReady);
}

void HeroItemButton::OnReady(IScreenManager& screenManager) {
    // Reads the id at the time of the tap, so a refilled cell offers its new item.
    button->onClick.Add(this, [this, &screenManager] {
        screenManager.ShowPopup("HeroSlotEquipPopUp", {}, {}, {id});
        OnClick.Invoke();
    });
}

}  // namespace pellowin
