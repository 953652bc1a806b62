#pragma once

#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class Image;
class Text;

/// Counts a won run's gold into the backpack, as much as it holds. Its parameters are the coins and the capacity. It
/// changes no profile, and answers when it goes.
class BackpackPopup final : public Popup {
public:
    std::string_view Name() const override { return "BackpackPopup"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

private:
    void OnDestroy() override;
    void Animate();
    /// `share` runs from 0 to 1.
    void ShowPacked(float share);

    Ref<Image> backpackFill;
    Ref<Text> goldLabel;
    Ref<Text> backpackLabel;
    Ref<Button> claimButton;

    int goldAmount = 0;
    int finalBackpackAmount = 0;
};

}  // namespace pellowin
