#pragma once

#include <vector>

#include "core/rng.h"
#include "engine/assets/sprite.h"
#include "game/data/enums.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class IEventBus;
class Image;
class IPlayerProfileManager;

/// A slot machine that reveals the three weapons of the level. They are drawn already: the spin is only for show, and
/// runs in real time.
class WeaponSpinPopup final : public Popup {
public:
    std::string_view Name() const override { return "WeaponSpinPopup"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

private:
    void OnReady(IPlayerProfileManager& profiles, IEventBus& bus);
    Routine Reveal(std::vector<WeaponName> offer);
    Routine Spin(Ref<Image> slot, WeaponName weapon, Seconds delay);
    Sprite RandomIconOtherThan(Sprite previous);
    void Leave();

    /// By `WeaponName`.
    std::vector<Sprite> allIcons;
    std::vector<Ref<Image>> slots;
    Ref<Button> leaveButton;
    Ref<Object> topPart;
    Ref<Object> middlePart;
    Ref<Object> bottomPart;
    float offscreenOffset = 800;
    Seconds slideDuration = 0.6f;
    Seconds middlePopDuration = 0.4f;
    Seconds spinDuration = 1.5f;
    Seconds startInterval = 0.05f;
    Seconds endInterval = 0.2f;

    IEventBus* eventBus = nullptr;
    Rng visualRandom;
};

}  // namespace pellowin
