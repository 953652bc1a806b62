#pragma once

#include "core/rotation.h"
#include "engine/scene/component.h"

namespace pellowin {

struct BoneData {
    void Fields(FieldList& fields);

    Ref<Object> bone;
    /// Scales how fast it catches up.
    float weight = 1;
    Rotation lastRot;
};

/// A chain of bones that trails its object's turning: each lags behind the one before it.
class FireTrail final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<BoneData> bones;
    float speed = 8;
};

}  // namespace pellowin
