/*
 * Shows, moves and hides the beam for a gun that calls Draw as it fires. The first Draw after a
 * hidden spell passes through Show, which turns the line on, starts the loop and places the end
 * effect; Stop and Cut undo this. `laserActive` ties them together, so repeated calls neither
 * restart the loop nor repeat the sounds.
 */
#include "game/weapons/laser/laser_beam.h"

#include "engine/assets/template.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/data/definitions/weapon_so.h"
#include "game/frame/events/i_event_bus.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {
namespace {

constexpr float kThinnest = 0.1f;
constexpr float kThickest = 0.2f;
constexpr float kAbilityWidthFactor = 2;

/// The points are kept in the line's own space, so that the beam stays on the gun between two fixed steps.
void Stretch(LineRenderer& line, Vec2 from, Vec2 to, float width) {
    const Object& carrier = line.GetObject();
    line.useWorldSpace = false;
    line.points = {carrier.InverseTransformPoint(from), carrier.InverseTransformPoint(to)};
    line.width = width;
}

}  // namespace

void LaserBeam::Fields(FieldList& fields) {
    fields.Add("lineRenderer", lineRenderer).Required();
    fields.Add("halo", halo);
    fields.Add("haloScale", haloScale);
    fields.Add("hitParticlePrefab", hitParticlePrefab);
    fields.Add("frequency", frequency);
}

void LaserBeam::Draw(Vec2 from, Vec2 to, bool isAbility) {
    if (!laserActive) Show(to, isAbility);
    // The sine is moved from -1..1 to 0..1: a sine of 0 gives 0.5 and a width of 0.15, or 0.3 for
    // the ability.
    const auto flicker = static_cast<float>(std::sin(Time::Now() * frequency) + 1) / 2;
    const float width = Lerp(kThinnest, kThickest, flicker) * (isAbility ? kAbilityWidthFactor : 1);
    Stretch(*lineRenderer, from, to, width);
    if (halo) Stretch(*halo, from, to, width * haloScale);
    if (hitParticle) hitParticle->SetPosition(to);
}

void LaserBeam::Stop() {
    // Tested before Cut clears the flag, so a gun that calls this at each idle step sounds the
    // tail once.
    if (!laserActive) return;
    Cut();
    frame.Bus().Publish(BusKeys::TWLaserTail);
}

void LaserBeam::Cut() {
    if (!std::exchange(laserActive, false)) return;
    lineRenderer->GetObject().SetActive(false);
    frame.StopLoop();
    if (hitParticle) hitParticle->Destroy();
}

void LaserBeam::Show(Vec2 end, bool isAbility) {
    laserActive = true;
    lineRenderer->GetObject().SetActive(true);
    frame.Bus().Publish(BusKeys::TWLaserIni);
    frame.StartLoop(BusKeys::TWLaserLoop);
    const TemplateRef& scorching = frame.Evolution().AbilityPrefab;
    // Chosen as the beam appears, so a visible beam must be cut before its end effect can change.
    const TemplateRef& source = isAbility && scorching ? scorching : hitParticlePrefab;
    if (source) hitParticle = &Instantiate(*source, end);
}

}  // namespace pellowin
