#pragma once

#include "engine/scene/component.h"
#include "game/run/hero/hero_outfit.h"

namespace pellowin {

class Camera;
class HeroItemSO;
class HeroProfile;
class IfollowCamera;
class IHeroService;
class IPlayerProfileManager;

/// Dresses a copy of the hero's rig in what is equipped. The run's camera rests while a showcase is live.
class HeroShowCaseController final : public Component {
public:
    /// The one made last, or null. An older one may linger until the end of the frame.
    static HeroShowCaseController* Instance();

    void Fields(FieldList& fields) override;

    Camera& GetCamera() const { return *showcaseCamera; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnReady(IPlayerProfileManager& profiles);

    void Refresh();
    void PutOn(const HeroItemSO& item);
    void TakeUpGun(const HeroItemSO& item);

    Ref<Object> rig;
    Ref<Object> gunHolder;
    Ref<Camera> showcaseCamera;
    HeroOutfit outfit;

    IHeroService* heroService = nullptr;
    IfollowCamera* followCamera = nullptr;
    HeroProfile* heroProfile = nullptr;
};

}  // namespace pellowin
