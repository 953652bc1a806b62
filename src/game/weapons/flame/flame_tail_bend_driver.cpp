/*
 * Measures how far the object has turned since the last update and eases one shared bend value
 * towards it for all listed renderers.
 */
#include "game/weapons/flame/flame_tail_bend_driver.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace pellowin {

void FlameTailBendDriver::Fields(FieldList& fields) {
    fields.Add("flameMaterial", flameMaterial);
    fields.Add("bendSensitivity", bendSensitivity);
    fields.Add("smoothSpeed", smoothSpeed);
}

void FlameTailBendDriver::OnUpdate() {
    const Degrees angle = GetObject().Angle();
    const Degrees turn = -DeltaAngle(angle, std::exchange(_lastZRotation, angle));
    // The turn is per frame, so the bend eases back to 0 once turning stops. At speed 5 and a 0.02
    // s frame, a tenth of the gap closes.
    _currentBend = Lerp(_currentBend, turn * bendSensitivity, Time::Delta() * smoothSpeed);
    for (const Ref<Renderer>& flame : flameMaterial) flame->material.SetFloat("_BendAmount", _currentBend);
}

}  // namespace pellowin
