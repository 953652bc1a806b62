/*
 * Remembers the local starting place, then sets the position from the clock in each update, so no
 * error builds up.
 */
#include "game/run/scenery/spaceship_idle.h"

#include "engine/scene/scene.h"

namespace pellowin {
namespace {

constexpr Seconds kLargestOffset = 100;

}  // namespace

void SpaceshipIdle::Fields(FieldList& fields) {
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("moveAmount", moveAmount);
}

void SpaceshipIdle::OnStart() {
    startPos = GetObject().LocalPosition();
    randomOffset = Random().Range(0.0f, kLargestOffset);
}

void SpaceshipIdle::OnUpdate() {
    // The random offset keeps several decorations out of step. Phase 0 is straight above the
    // start, and at speed 0.5 a circle takes about 12.6 seconds.
    const auto phase = static_cast<float>((Time::Now() + randomOffset) * moveSpeed);
    GetObject().SetLocalPosition(startPos + Vec3{std::sin(phase), std::cos(phase)} * moveAmount);
}

}  // namespace pellowin
