#pragma once

#include "engine/scene/component.h"
#include "engine/scene/designer_event.h"
#include "game/contracts/i_tower_service.h"

namespace pellowin {

class Button;
class CanvasGroup;
class Image;
class Text;

/// One tower level in the tower screen's list: what it gives, and whether it is bought, on offer or locked.
class TowerUpgradeButton final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Init(const TowerUpgradeItemData& row, std::function<void()> onclick);
    ButtonState State() const { return state; }
    bool Interactable() const;
    void SetInteractable(bool interactable);

    DesignerEvent OnClick;

private:
    void OnCreate() override;
    bool IsOnOffer() const { return state == ButtonState::Available || state == ButtonState::Disable; }

    Ref<Image> icon;
    Ref<Text> levelLabel;
    Ref<Text> valueLabel;
    Ref<Text> valueText;
    Ref<Text> priceText;
    Color tooCostlyColor{1, 0, 0};
    /// What shows around the price while there is one.
    Ref<Object> priceFace;
    Ref<Button> enabledButton;
    Ref<Object> checkMark;
    Ref<Object> lockImage;
    Ref<Object> disabledIcon;
    Ref<CanvasGroup> canvasGroup;

    ButtonState state = ButtonState::Locked;
    std::function<void()> clickAction;
};

}  // namespace pellowin
