#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IDamageable;
class SpriteRenderer;
class WorldText;

/// The bar over the damageable thing above it in the hierarchy. It shows only while that is hurt and alive; lost health
/// leaves a white trail that catches up.
class HealthBar final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { targetPercent = 1; }
    void OnUpdate() override;

    void Refresh();

    Ref<Object> healthBarRoot;
    Ref<SpriteRenderer> healthFill;
    Ref<SpriteRenderer> healthFillWhite;
    Ref<WorldText> healthText;

    Ref<IDamageable> damageable;
    float previousHp = 0;
    float targetPercent = 1;
};

}  // namespace pellowin
