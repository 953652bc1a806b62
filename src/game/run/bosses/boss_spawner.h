#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/component.h"

namespace pellowin {

class CheckPointController;
class IPoolSystem;

/// Below the boss stage's checkpoint: brings the boss out, once, when that checkpoint has become the live one.
class BossSpawner final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("bossPrefab", bossPrefab).Required(); }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    TemplateRef bossPrefab;
    IPoolSystem* poolSystem = nullptr;
    Ref<CheckPointController> checkpoint;
};

}  // namespace pellowin
