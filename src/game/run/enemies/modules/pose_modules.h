#pragma once

#include "engine/animation/animator_controller.h"
#include "game/run/enemies/modules/enemy_module.h"

namespace pellowin {

/// Fades the model over to a clip. With `MoveNextOnEnd` it sets the trigger "MoveNextAnim" when the clip is through.
class SetAnimationModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override;
    void Update() override;

    std::string AnimationName;
    Seconds fade = 0;
    bool MoveNextOnEnd = false;
    Seconds timer = 0;
    Seconds length = 0;
    bool hasMovedOn = false;
};

/// Plays a clip `speedfactor` rounds a second for each unit of an animator parameter, so that feet do not slide.
class SetAnimationSpeedModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override { parameter = ParameterId(parameterName); }
    void Update() override;

    std::string AnimationName;
    std::string parameterName = "Velocity";
    float speedfactor = 1;
    ParameterId parameter;
};

/// Rocks the animator's first child from side to side.
class SinusoidalRotationModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override;
    void Update() override;

    /// In radians of the sine a second.
    float rotationSpeed = 1;
    Degrees rotationAmplitude = 30;
    Degrees maxRotationLimit = 45;
    Ref<Object> child;
    Seconds timer = 0;
};

}  // namespace pellowin
