#pragma once

#include <vector>

#include "game/ui/battle/prepare/purchase_buttons.h"

namespace pellowin {

/// What the buttons that upgrade a block and its weapon have in common: a tier, a stat, a price and five looks.
class UpgradeButton : public PurchaseButton {
public:
    enum class State { Normal, Evo, Disabled, EvoDisabled, MaxLevel };

    void Fields(FieldList& fields) override;
    State GetState() const { return state; }

protected:
    void ShowOffer(int evolutionLevel, float statAmount, int price);
    void ChooseState(bool isMaxLevel, bool isEvo, bool canBuy);

    Ref<Button> buttonEnabled;
    State state = State::Normal;

private:
    void OnStart() override { ForwardTapsOf(*buttonEnabled); }

    Ref<Text> evolutionLableEnabled;
    Ref<Text> statAmountEnabled;
    Ref<Text> priceEnabled;
};

/// Sells a block's next level. The last one is an evolution, which earns a perk.
class BlockUpgradeButton final : public UpgradeButton {
public:
    void Fields(FieldList& fields) override;
    void Init(int evolutionLevel, float statAmount, int price, int level, bool canBuy);

private:
    Ref<Object> objSlider;
    Ref<Object> objState;
    Ref<Object> objBuyButton;
    Ref<Object> objMaxLevel;
    Ref<Image> SliderFill;
    Ref<Image> imgBlock;
    /// For each level below the top one.
    std::vector<Sprite> blockSprites;
    Ref<Image> imgBackground;
    Ref<Image> imgBuyButton;
    Sprite spriteBackgroundNormal;
    Sprite spriteBackgroundDisable;
    Sprite spriteBackgroundEvo;
    Sprite spriteBackgroundEvoDisable;
    Sprite spriteBackgroundMaxLevel;
    Sprite spriteBuyButtonEnable;
    Sprite spriteBuyButtonDisable;
};

/// Sells the next level of a block's weapon. Every sixth one is an evolution.
class WeaponUpgradeButton final : public UpgradeButton {
public:
    void Fields(FieldList& fields) override;
    void Init(int evolutionLevel, float statAmount, int price, int level, bool isDisable, bool isEvo);

private:
    void ShowState();

    Ref<Image> imageFill;
    Ref<Image> imageSliderBack;
    Ref<Image> imageUpgradeButton;
    Ref<Image> imageBackground;
    Ref<Object> slider;
    Ref<Object> evoButtonIcon;
    Ref<Object> sliderText;
    Ref<Object> MaxText;
    Ref<Object> upgradeState;
    Ref<Text> textEvoUpgrade;
    Sprite normalBackground;
    Sprite DisabledBackground;
    Sprite EvoBackground;
    Sprite EvoDisabledBackground;
    Sprite MaxLevelBackground;
    Sprite normalButton;
    Sprite DisabledButton;
    Sprite EvoButton;
    Sprite EvoDisabledButton;
    Sprite normalSliderBack;
    Sprite DisabledSliderBack;
};

}  // namespace pellowin
