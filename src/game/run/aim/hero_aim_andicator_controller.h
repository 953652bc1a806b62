#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace pellowin {

class HeroProfile;
class IGameService;
class IPlayerProfileManager;
class SpriteRenderer;

/// The arrow that points from the hero toward the finger, shown only while one aims during a run.
class HeroAimAndicatorController final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnFrameEnd() override;

    void OnReady(IGameService& gameService, IPlayerProfileManager& profiles);
    void OnIsPlayingChanged(bool playing);
    void OnAimChanged(bool aiming);
    Sprite SpriteOfEquippedGun() const;
    void Refresh();

    Sprite shotgunSprite;
    Sprite sniperSprite;
    Sprite rifleSprite;
    Ref<SpriteRenderer> spRenderer;

    HeroProfile* heroProfile = nullptr;
    bool isPlaying = false;
    bool isAiming = false;
};

}  // namespace pellowin
