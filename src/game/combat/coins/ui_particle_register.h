#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class ParticleAttractor;

enum class AttractorType { CashDeposite, CashWithdraw, GoldDeposite, GoldWithdraw };

/// Makes the `ParticleAttractor` of a counter's icon the place to which bursts of one `type` fly. Of two with one
/// type, the one enabled last holds. Bind the attractor's `onAttracted` to the action `OnAttract`.
class UIParticleRegister final : public Component {
public:
    /// Null when there is none.
    static ParticleAttractor* TryGetAttractor(AttractorType type);

    void Fields(FieldList& fields) override { fields.Add("type", type); }
    void Actions(ActionList& actions) override;

    /// Pulses the icon.
    void OnAttract();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Pulse();
    Routine Scale(Vec3 from, Vec3 to);

    AttractorType type = AttractorType::CashDeposite;
    Vec3 originalScale{1, 1, 1};
};

}  // namespace pellowin
