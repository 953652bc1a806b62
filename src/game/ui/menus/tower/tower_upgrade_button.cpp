/*
 * Draws one level of the tower according to its button state and forwards taps on it. Init may run
 * many times on the same object as the list reuses rows, so it stores the new state and action and
 * sets both the on and the off case of each state mark. The click listener is added once, in
 * OnCreate, and looks up the stored state and action at the time of the tap.
 */
#include "game/ui/menus/tower/tower_upgrade_button.h"

#include "core/number_format.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/device/localization/localize.h"

namespace pellowin {
namespace {

// A level that is on offer stays fully opaque even when it costs too much; only bought and locked
// ones fade.
float AlphaOf(ButtonState state) {
    constexpr float kBought = 0.9f;
    constexpr float kLocked = 0.5f;
    if (state == ButtonState::Bought) return kBought;
    return state == ButtonState::Locked ? kLocked : 1;
}

}  // namespace

void TowerUpgradeButton::Fields(FieldList& fields) {
    fields.Add("icon", icon).Required();
    fields.Add("levelLabel", levelLabel).Required();
    fields.Add("valueLabel", valueLabel).Required();
    fields.Add("valueText", valueText).Required();
    fields.Add("priceText", priceText).Required();
    fields.Add("tooCostlyColor", tooCostlyColor);
    fields.Add("priceFace", priceFace).Required();
    fields.Add("enabledButton", enabledButton).Required();
    fields.Add("checkMark", checkMark).Required();
    fields.Add("lockImage", lockImage).Required();
    fields.Add("disabledIcon", disabledIcon).Required();
    fields.Add("canvasGroup", canvasGroup).Required();
    fields.Add("OnClick", OnClick);
}

void TowerUpgradeButton::Init(const TowerUpgradeItemData& row, std::function<void()> onclick) {
    clickAction = std::move(onclick);
    state = row.buttonState;
    icon->SetSprite(row.icon);
    levelLabel->SetText(row.levelText);
    valueLabel->SetText(row.valueLableText);
    valueText->SetText(row.valueText);
    priceText->SetText(Localize("TEXT_SPRITE_RUNE") + FormatDecimal(row.price, 0, 2));
    // White has to be set explicitly, or a reused row would keep the costly colour of the level it
    // showed before.
    priceText->SetColor(state == ButtonState::Disable ? tooCostlyColor : kWhite);
    priceFace->SetActive(IsOnOffer());
    disabledIcon->SetActive(state == ButtonState::Disable);
    checkMark->SetActive(state == ButtonState::Bought);
    lockImage->SetActive(state == ButtonState::Locked);
    canvasGroup->SetAlpha(AlphaOf(state));
}

// There is no separate flag: this reads the active state of the button's object, the same one
// SetInteractable writes.
bool TowerUpgradeButton::Interactable() const {
    return enabledButton->GetObject().IsActiveSelf();
}

void TowerUpgradeButton::SetInteractable(bool interactable) {
    enabledButton->GetObject().SetActive(interactable);
}

void TowerUpgradeButton::OnCreate() {
    enabledButton->onClick.Add(this, [this] {
        // Bought and locked rows stop here, while a Disable row goes on just like an Available
        // one.
        if (!IsOnOffer()) return;
        OnClick.Invoke();
        // Buying binds this row anew, which replaces the action while it runs.
        if (const std::function<void()> action = clickAction) action();
    });
}

}  // namespace pellowin
