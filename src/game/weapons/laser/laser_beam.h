#pragma once

#include "engine/assets/asset_ref.h"

namespace pellowin {

class LineRenderer;
class Object;
class WeaponFrame;

/// What is seen and heard of the laser gun's beam: a flickering line, the sparks at its end, and its hum.
///
/// Fields: the designer's members below.
class LaserBeam {
public:
    explicit LaserBeam(const WeaponFrame& frame) : frame(frame) {}

    void Fields(FieldList& fields);

    /// Shows it if it is hidden. The ability's beam is twice as wide and has the evolution's ability template at its
    /// end.
    void Draw(Vec2 from, Vec2 to, bool isAbility);
    /// Hides it with its dying sound.
    void Stop();
    /// Hides it without.
    void Cut();

private:
    void Show(Vec2 end, bool isAbility);

    const WeaponFrame& frame;
    /// Its object is active only while the beam is shown.
    Ref<LineRenderer> lineRenderer;
    /// Optional: a soft line round the beam, `haloScale` times as wide.
    Ref<LineRenderer> halo;
    float haloScale = 1;
    TemplateRef hitParticlePrefab;
    /// Of the flicker, in radians a second.
    float frequency = 50;

    bool laserActive = false;
    Ref<Object> hitParticle;
};

}  // namespace pellowin
