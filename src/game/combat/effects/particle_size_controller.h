#pragma once

#include "engine/particles/particle_system.h"

namespace pellowin {

/// A parameter of an effect that goes with the effect's radius.
struct ParticleSizeField {
    void Fields(FieldList& fields) {
        fields.Add("ParticleSystem", ParticleSystem);
        fields.Add("ValueBaseDistance", ValueBaseDistance);
        fields.Add("ParameterToOverride", ParameterToOverride);
    }

    Ref<pellowin::ParticleSystem> ParticleSystem;
    Curve ValueBaseDistance;
    std::string ParameterToOverride;
};

/// The value that a parameter has while its effect is off.
struct ParticleTurnOffField {
    void Fields(FieldList& fields) {
        fields.Add("ParticleSystem", ParticleSystem);
        fields.Add("Value", Value);
        fields.Add("ParameterToOverride", ParameterToOverride);
    }

    Ref<pellowin::ParticleSystem> ParticleSystem;
    float Value = 0;
    std::string ParameterToOverride;
};

/// A designer's notes on how an effect scales. It has no behaviour.
class ParticleSizeController final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields.Add("radios", radios);
        fields.Add("parameters", parameters);
        fields.Add("turnOffFields", turnOffFields);
    }

private:
    float radios = 0;
    std::vector<ParticleSizeField> parameters;
    std::vector<ParticleTurnOffField> turnOffFields;
};

}  // namespace pellowin
