#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class ITowerDamagebleRegistry;

/// Turns an enemy's gun toward a random part of the tower, and keeps to that part for as long as it stands.
class EnemyAimController final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("rotationSpeed", rotationSpeed); }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    float rotationSpeed = 2;
    ITowerDamagebleRegistry* towerDamagebleRegistry = nullptr;
    Ref<Object> target;
};

}  // namespace pellowin
