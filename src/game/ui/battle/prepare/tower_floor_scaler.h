#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class ITower;
class IfollowCamera;

/// Keeps its rectangle over the tower's floor area on the screen, so that the rows in it sit beside their blocks.
class TowerFloorScaler final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("offset", offset); }

private:
    void OnCreate() override;
    void OnFrameEnd() override;

    /// Upward, in canvas units.
    float offset = 0;
    ITower* tower = nullptr;
    IfollowCamera* cam = nullptr;
};

}  // namespace pellowin
