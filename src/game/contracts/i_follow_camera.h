#pragma once

namespace pellowin {

class Camera;

/// The camera that follows the tower.
class IfollowCamera {
public:
    virtual ~IfollowCamera() = default;

    virtual Camera& GetCamera() const = 0;
    /// Replaces any running shake with one of that strength, which dies at the rate `slowDownSpeed` a second.
    virtual void Shake(float value, float slowDownSpeed) = 0;
};

}  // namespace pellowin
