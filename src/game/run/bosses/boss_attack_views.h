#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/component.h"

namespace pellowin {

class BossController;

/// On the boss's beam: swings it toward the tower part that the beam last hurt.
class BossAcidRotationController final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnFrameEnd() override;

    Degrees angleOffset = 0;
    float rotationSpeed = 0;
    float ScaleSpeed = 0;
    /// Over all the time that it has had a target, times `ScaleSpeed`.
    Curve scaleFactor = Curve::Constant(1);

    Ref<Object> target;
    Vec3 startSacle;
    float timer = 0;
};

/// Shows the boss's single blow: a copy of `shotPrefab` at `shotPosition`, whose +z points at the part that was hit.
class BossShotListener final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    static constexpr Seconds kShotLifetime = 5;

    void OnCreate() override;

    void ShowShot(const Object* target) const;

    Ref<BossController> controller;
    Ref<Object> shotPosition;
    TemplateRef shotPrefab;
};

}  // namespace pellowin
