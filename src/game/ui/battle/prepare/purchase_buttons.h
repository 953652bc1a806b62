#pragma once

#include "core/signal.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/designer_event.h"

namespace pellowin {

class Button;
class Image;
class Text;

/// The face of something that the preparation screen sells, over one inner button. It only chooses its look from the
/// numbers it is given: a tap is passed on whatever the look, and the service refuses what cannot be paid.
class PurchaseButton : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("onBought", onBought); }

    Signal<> OnClick;

protected:
    void ForwardTapsOf(Button& button);
    void ShowPrice(Text& label, int price);

private:
    /// A tap bought something: the screen answered it with another price.
    DesignerEvent onBought;
    int shownPrice = 0;
};

/// Sells one more block.
class BuyBlockButton final : public PurchaseButton {
public:
    void Fields(FieldList& fields) override;
    void Init(int price);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

private:
    void OnStart() override { ForwardTapsOf(*buttonEnabled); }

    Ref<Text> priceEnabled;
    Ref<Button> buttonEnabled;
    Ref<Image> imgBackground;
    Ref<Image> imgButton;
    Sprite sprBackgroundNormal;
    Sprite sprBackgroundDisable;
    Sprite sprButtonNormal;
    Sprite sprButtonDisable;
    bool interactable = false;
};

/// Sells one of the level's three weapons for a bare block.
class BuyWeaponButton final : public PurchaseButton {
public:
    void Fields(FieldList& fields) override;
    void init(Sprite image, int cost);
    bool Interactble() const { return interactble; }
    void SetInteractble(bool value);

private:
    void OnStart() override { ForwardTapsOf(*buyButton); }

    Ref<Button> buyButton;
    Ref<Image> weaponImage;
    Ref<Text> price;
    Ref<Image> imageBackground;
    Ref<Image> imageButton;
    Sprite sprBackgroundNormal;
    Sprite sprBackgroundDisable;
    Sprite sprButtonNormal;
    Sprite sprButtonDisable;
    bool interactble = false;
};

/// Sells the generator's next level. Of its two faces only the affordable one takes a tap.
class PowerUpgradeButton final : public PurchaseButton {
public:
    void Fields(FieldList& fields) override;
    /// `statAmount` is power a second.
    void Init(float statAmount, int price);
    bool Interactable() const;
    void SetInteractable(bool value);

private:
    void OnStart() override { ForwardTapsOf(*buttonEnabled); }

    Ref<Object> enabledObj;
    Ref<Text> statAmountEnabled;
    Ref<Text> priceEnabled;
    Ref<Button> buttonEnabled;
    Ref<Object> disabledObj;
    Ref<Text> statAmountDisabled;
    Ref<Text> priceDisabled;
};

}  // namespace pellowin
