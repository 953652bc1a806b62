/*
 * Draws the upgrade buttons for a block and for a weapon. Init on either writes the offer with
 * ShowOffer, has ChooseState reduce level and affordability to one state, then picks sprites and
 * active objects to match. That order matters, since the drawing reads the stored state. The price
 * goes through the ShowPrice of the base class, so these buttons detect a purchase as the other
 * purchase buttons do.
 */
#include "game/ui/battle/prepare/upgrade_buttons.h"

#include <fmt/format.h>

#include <array>

#include "core/number_format.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/profiles/tower_block_data.h"
#include "game/device/localization/localize.h"

namespace pellowin {
namespace {

using State = UpgradeButton::State;

/// `sprites` is in the order of the states.
Sprite SpriteFor(State state, const std::array<Sprite, 5>& sprites) {
    // The state's number is the index, so a list out of step with the enum shows the wrong sprite,
    // and a state numbered past the fifth entry makes at() throw.
    return sprites.at(static_cast<std::size_t>(state));
}

// True for an ordinary level, affordable or not. These are the states in which both kinds of
// button show their slider.
bool IsPlainLevel(State state) {
    return state == State::Normal || state == State::Disabled;
}

}  // namespace

void UpgradeButton::Fields(FieldList& fields) {
    PurchaseButton::Fields(fields);
    fields.Add("evolutionLableEnabled", evolutionLableEnabled).Required();
    fields.Add("statAmountEnabled", statAmountEnabled).Required();
    fields.Add("priceEnabled", priceEnabled).Required();
    fields.Add("buttonEnabled", buttonEnabled).Required();
}

void UpgradeButton::ShowOffer(int evolutionLevel, float statAmount, int price) {
    constexpr float kWholeFrom = 100;
    evolutionLableEnabled->SetText(Localize("TEXT_BATTLESCREEN_EV_LABLE") + std::to_string(evolutionLevel));
    // An amount of 99.5 may keep its one decimal; from 100 on none is shown.
    statAmountEnabled->SetText(FormatDecimal(statAmount, 0, statAmount < kWholeFrom ? 1 : 0));
    ShowPrice(*priceEnabled, price);
}

// The top level outranks an evolution, and affordability only picks between the two variants of
// what remains. At the top canBuy is ignored, so there is no disabled form of MaxLevel.
void UpgradeButton::ChooseState(bool isMaxLevel, bool isEvo, bool canBuy) {
    if (isMaxLevel) {
        state = State::MaxLevel;
    } else if (isEvo) {
        state = canBuy ? State::Evo : State::EvoDisabled;
    } else {
        state = canBuy ? State::Normal : State::Disabled;
    }
}

void BlockUpgradeButton::Fields(FieldList& fields) {
    UpgradeButton::Fields(fields);
    fields.Add("objSlider", objSlider).Required();
    fields.Add("objState", objState).Required();
    fields.Add("objBuyButton", objBuyButton).Required();
    fields.Add("objMaxLevel", objMaxLevel).Required();
    fields.Add("SliderFill", SliderFill).Required();
    fields.Add("imgBlock", imgBlock).Required();
    fields.Add("blockSprites", blockSprites).Required();
    fields.Add("imgBackground", imgBackground).Required();
    fields.Add("imgBuyButton", imgBuyButton).Required();
    fields.Add("spriteBackgroundNormal", spriteBackgroundNormal).Required();
    fields.Add("spriteBackgroundDisable", spriteBackgroundDisable).Required();
    fields.Add("spriteBackgroundEvo", spriteBackgroundEvo).Required();
    fields.Add("spriteBackgroundEvoDisable", spriteBackgroundEvoDisable).Required();
    fields.Add("spriteBackgroundMaxLevel", spriteBackgroundMaxLevel).Required();
    fields.Add("spriteBuyButtonEnable", spriteBuyButtonEnable).Required();
    fields.Add("spriteBuyButtonDisable", spriteBuyButtonDisable).Required();
}

// The level alone decides the stage: below kEvoLevel it is an ordinary upgrade, at kEvoLevel an
// evolution, above it the top. If kTopLevel were 6, kEvoLevel would be 5: level 3 fills the slider
// to 0.6, level 5 offers the evolution and level 6 is the maximum.
void BlockUpgradeButton::Init(int evolutionLevel, float statAmount, int price, int level, bool canBuy) {
    constexpr int kEvoLevel = TowerBlockData::kTopLevel - 1;
    ShowOffer(evolutionLevel, statAmount, price);
    SliderFill->SetFillAmount(static_cast<float>(level) / kEvoLevel);
    // The clamp lets the top level share the last picture with kEvoLevel, so blockSprites needs
    // kTopLevel entries, from index 0 to kEvoLevel.
    imgBlock->SetSprite(blockSprites.at(Clamp(level, 0, kEvoLevel)));
    ChooseState(level > kEvoLevel, level == kEvoLevel, canBuy);

    const bool isMaxLevel = state == State::MaxLevel;
    imgBackground->SetSprite(SpriteFor(state, {spriteBackgroundNormal, spriteBackgroundEvo, spriteBackgroundDisable,
                                               spriteBackgroundEvoDisable, spriteBackgroundMaxLevel}));
    // The top level takes the enabled sprite whatever canBuy says; objBuyButton is inactive then.
    imgBuyButton->SetSprite(canBuy || isMaxLevel ? spriteBuyButtonEnable : spriteBuyButtonDisable);
    objSlider->SetActive(IsPlainLevel(state));
    objState->SetActive(!isMaxLevel);
    objBuyButton->SetActive(!isMaxLevel);
    objMaxLevel->SetActive(isMaxLevel);
}

void WeaponUpgradeButton::Fields(FieldList& fields) {
    UpgradeButton::Fields(fields);
    fields.Add("imageFill", imageFill).Required();
    fields.Add("imageSliderBack", imageSliderBack).Required();
    fields.Add("imageUpgradeButton", imageUpgradeButton).Required();
    fields.Add("imageBackground", imageBackground).Required();
    fields.Add("slider", slider).Required();
    fields.Add("evoButtonIcon", evoButtonIcon).Required();
    fields.Add("sliderText", sliderText).Required();
    fields.Add("MaxText", MaxText).Required();
    fields.Add("upgradeState", upgradeState).Required();
    fields.Add("textEvoUpgrade", textEvoUpgrade).Required();
    fields.Add("normalBackground", normalBackground).Required();
    fields.Add("DisabledBackground", DisabledBackground).Required();
    fields.Add("EvoBackground", EvoBackground).Required();
    fields.Add("EvoDisabledBackground", EvoDisabledBackground).Required();
    fields.Add("MaxLevelBackground", MaxLevelBackground).Required();
    fields.Add("normalButton", normalButton).Required();
    fields.Add("DisabledButton", DisabledButton).Required();
    fields.Add("EvoButton", EvoButton).Required();
    fields.Add("EvoDisabledButton", EvoDisabledButton).Required();
    fields.Add("normalSliderBack", normalSliderBack).Required();
    fields.Add("DisabledSliderBack", DisabledSliderBack).Required();
}

// Unlike the block's button, this one is told by the caller whether an evolution is due, and it
// takes affordability inverted, as isDisable.
void WeaponUpgradeButton::Init(int evolutionLevel, float statAmount, int price, int level, bool isDisable, bool isEvo) {
    constexpr int kTierLevels = TowerWeaponData::kLevelsPerEvolution;
    ShowOffer(evolutionLevel, statAmount, price);
    // The fill starts again with each evolution. If kTierLevels were 5, level 7 would give 2 / 4 =
    // 0.5, level 9 a full bar and level 10 an empty one. The cast keeps the division from being
    // done in integers.
    imageFill->SetFillAmount(static_cast<float>(level % kTierLevels) / (kTierLevels - 1));
    // Argument 0, the evolution label, is used twice. For evolutionLevel 2 the first line is the
    // label with 2, a space, the greater symbol, then the label with 3; the second line is the
    // evolution caption.
    textEvoUpgrade->SetText(fmt::format("{0}{1} {2}{0}{3}\n{4}", Localize("TEXT_BATTLESCREEN_EV_LABLE_CAPS"),
                                        evolutionLevel, Localize("TEXT_GREATER_SYMBOL"), evolutionLevel + 1,
                                        Localize("TEXT_BATTLESCREEN_EVO_LABLE")));
    ChooseState(level >= TowerWeaponData::kTopLevel, isEvo, !isDisable);
    ShowState();
}

// Expects ChooseState to have run. The states fall into three groups: plain ones show the slider
// with its text and upgradeState, evolutions show textEvoUpgrade, and the top level shows MaxText
// with no button to tap.
void WeaponUpgradeButton::ShowState() {
    const bool isPlain = IsPlainLevel(state);
    const bool isMaxLevel = state == State::MaxLevel;
    imageBackground->SetSprite(SpriteFor(
        state, {normalBackground, EvoBackground, DisabledBackground, EvoDisabledBackground, MaxLevelBackground}));
    // SpriteFor needs an entry for each of the five states, so MaxLevel repeats normalButton.
    imageUpgradeButton->SetSprite(
        SpriteFor(state, {normalButton, EvoButton, DisabledButton, EvoDisabledButton, normalButton}));
    // EvoDisabled gets the normal back too, which makes no difference to the slider, as it is
    // inactive outside the plain states.
    imageSliderBack->SetSprite(state == State::Disabled ? DisabledSliderBack : normalSliderBack);
    slider->SetActive(isPlain);
    sliderText->SetActive(isPlain);
    upgradeState->SetActive(isPlain);
    // An evolution that cannot be paid for keeps its text but loses this icon.
    evoButtonIcon->SetActive(state == State::Evo);
    textEvoUpgrade->GetObject().SetActive(!isPlain && !isMaxLevel);
    MaxText->SetActive(isMaxLevel);
    buttonEnabled->GetObject().SetActive(!isMaxLevel);
}

}  // namespace pellowin
