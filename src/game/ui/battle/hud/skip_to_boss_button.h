#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace pellowin {

class Button;
class ICheckPointRegistry;
class IGameService;
class IPlayerProfileManager;
class IRewardSystem;
class ITower;
class Image;
class Slider;
class Text;

/// One of the rewards that skipping gives.
class SkipToBossRewardCell final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Init(Sprite picture, int amount);

private:
    Ref<Text> value;
    Ref<Image> icon;
};

/// The offer, for the first seconds of a run, to pay energy and go straight to the boss with what the way would give.
class SkipToBossButton final : public Component {
public:
    static constexpr int kEnergyPrice = 3;

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnReady();
    void Accept();

    Ref<SkipToBossRewardCell> cell;
    Ref<Slider> sldTimer;
    Ref<Button> button;
    Ref<Text> enemrgyCountPrice;
    Seconds TimeToClick = 5;
    Seconds timerClick = 0;

    IRewardSystem* system = nullptr;
    ICheckPointRegistry* checkPointRegistry = nullptr;
    ITower* tower = nullptr;
    IGameService* gameService = nullptr;
    IPlayerProfileManager* playerProfileManager = nullptr;
};

}  // namespace pellowin
