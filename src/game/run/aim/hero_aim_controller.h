#pragma once

#include "core/rotation.h"
#include "engine/scene/component.h"

namespace pellowin {

class IDamageable;

/// The local axis of a bone that must point at the target.
enum class AimAxis { XAxis, YAxis, ZAxis, NegativeXAxis, NegativeYAxis, NegativeZAxis };

/// Turns two of the hero's bones toward the aim point, on top of whatever her clips did this frame.
class HeroAimController final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    struct Bone {
        Ref<Object> object;
        AimAxis axis = AimAxis::ZAxis;
        /// The share of the way that it turns in a second; from about 60 up it follows at once.
        float speed = 720;
        /// Euler angles, added after aiming.
        Vec3 offset;
        /// The farthest it turns from its parent.
        Degrees maxTurn = 180;
        Rotation cachedRotation;
    };

    void OnStart() override;
    void OnFrameEnd() override;

    void Turn(Bone& bone) const;

    Bone first;
    Bone second;
    Ref<Object> target;
    Ref<IDamageable> heroController;
    /// From 0, the clip's pose, to 1, dead on.
    float blend = 1;
};

}  // namespace pellowin
