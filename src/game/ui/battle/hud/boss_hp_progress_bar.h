#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IEventBus;
class IGameService;
class Image;
class Text;

/// The boss's health, with a paler trail that shows what the last hits took.
class BossHpProgressBar final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnReady(IGameService& service, IEventBus& bus);
    void OnBossHpChanged(float value, float maxHp);
    Routine CatchUp(float target);

    Ref<Image> m_imageFill;
    Ref<Image> m_damageFill;
    Ref<Text> m_textValue;
    /// Before the trail starts to follow.
    Seconds delay = 0.3f;
    /// The share of its lag that the trail makes up in a second.
    float lerpSpeed = 2;
    RoutineHandle damageAnimation;
};

}  // namespace pellowin
