/*
 * Draws the buttons that sell a block, a weapon and the generator's next level, and reports taps
 * on them. Each hands its inner Button to ForwardTapsOf when it starts, and its init method sends
 * the price through ShowPrice, which records it in shownPrice. The tap handler compares that
 * record before and after OnClick, so a price written straight to a label would escape it.
 */
#include "game/ui/battle/prepare/purchase_buttons.h"

#include "core/number_format.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/device/localization/localize.h"

namespace pellowin {

void PurchaseButton::ForwardTapsOf(Button& button) {
    button.onClick.Add(this, [this] {
        // The price is copied before OnClick, whose listeners may redraw this button. If 50 has
        // become 60 afterwards, onBought is raised; if the purchase was refused and 50 still
        // stands, it is not. The redraw has to happen within OnClick to count.
        const int price = shownPrice;
        OnClick.Invoke();
        if (shownPrice != price) onBought.Invoke();
    });
}

void PurchaseButton::ShowPrice(Text& label, int price) {
    shownPrice = price;
    label.SetText(std::to_string(price));
}

void BuyBlockButton::Fields(FieldList& fields) {
    // The base registers onBought, which, unlike the fields below, is not marked Required.
    PurchaseButton::Fields(fields);
    fields.Add("priceEnabled", priceEnabled).Required();
    fields.Add("buttonEnabled", buttonEnabled).Required();
    fields.Add("imgBackground", imgBackground).Required();
    fields.Add("imgButton", imgButton).Required();
    fields.Add("sprBackgroundNormal", sprBackgroundNormal).Required();
    fields.Add("sprBackgroundDisable", sprBackgroundDisable).Required();
    fields.Add("sprButtonNormal", sprButtonNormal).Required();
    fields.Add("sprButtonDisable", sprButtonDisable).Required();
}

void BuyBlockButton::Init(int price) {
    ShowPrice(*priceEnabled, price);
}

// Changes the flag and the sprites alone: buttonEnabled is left as it is, so a tap still reaches
// OnClick.
void BuyBlockButton::SetInteractable(bool value) {
    interactable = value;
    imgBackground->SetSprite(value ? sprBackgroundNormal : sprBackgroundDisable);
    imgButton->SetSprite(value ? sprButtonNormal : sprButtonDisable);
}

void BuyWeaponButton::Fields(FieldList& fields) {
    PurchaseButton::Fields(fields);
    fields.Add("buyButton", buyButton).Required();
    fields.Add("weaponImage", weaponImage).Required();
    fields.Add("price", price).Required();
    fields.Add("imageBackground", imageBackground).Required();
    fields.Add("imageButton", imageButton).Required();
    fields.Add("sprBackgroundNormal", sprBackgroundNormal).Required();
    fields.Add("sprBackgroundDisable", sprBackgroundDisable).Required();
    fields.Add("sprButtonNormal", sprButtonNormal).Required();
    fields.Add("sprButtonDisable", sprButtonDisable).Required();
}

void BuyWeaponButton::init(Sprite image, int cost) {
    weaponImage->SetSprite(image);
    ShowPrice(*price, cost);
}

void BuyWeaponButton::SetInteractble(bool value) {
    interactble = value;
    imageBackground->SetSprite(value ? sprBackgroundNormal : sprBackgroundDisable);
    imageButton->SetSprite(value ? sprButtonNormal : sprButtonDisable);
}

void PowerUpgradeButton::Fields(FieldList& fields) {
    PurchaseButton::Fields(fields);
    fields.Add("enabledObj", enabledObj).Required();
    fields.Add("statAmountEnabled", statAmountEnabled).Required();
    fields.Add("priceEnabled", priceEnabled).Required();
    fields.Add("buttonEnabled", buttonEnabled).Required();
    fields.Add("disabledObj", disabledObj).Required();
    fields.Add("statAmountDisabled", statAmountDisabled).Required();
    fields.Add("priceDisabled", priceDisabled).Required();
}

void PowerUpgradeButton::Init(float statAmount, int price) {
    constexpr double kHundredths = 100;
    // In hundredths 1.256 is 125.6, which rounds to 126 and gives 1.26.
    const double rounded = RoundToInt(statAmount * kHundredths) / kHundredths;
    const std::string rate = FormatDecimal(rounded, 0, 2) + Localize("TEXT_BATTLESCREEN_PER_SECOND");
    statAmountEnabled->SetText(rate);
    statAmountDisabled->SetText(rate);
    // Both faces get the same price, so the second call leaves shownPrice as the first one set it.
    ShowPrice(*priceEnabled, price);
    ShowPrice(*priceDisabled, price);
}

// No flag is kept: the active face is the state, so SetInteractable has to switch both objects
// together.
bool PowerUpgradeButton::Interactable() const {
    return enabledObj->IsActiveSelf();
}

void PowerUpgradeButton::SetInteractable(bool value) {
    enabledObj->SetActive(value);
    disabledObj->SetActive(!value);
}

}  // namespace pellowin
