/*
 * Turns the tower's movement along x into wheel turns. The base class measures the change on each
 * update and hands it to Roll, which rotates a wheel or shifts the belt's texture.
 */
#include "game/run/tower/rolling_parts.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace pellowin {
namespace {

constexpr float kSmallestMove = 0.0001f;
constexpr Degrees kFullTurn = 360;

}  // namespace

void RollingPart::Fields(FieldList& fields) {
    fields.Add("tower", tower);
    fields.Add("wheelRadius", wheelRadius);
}

void RollingPart::Validate() {
    // The negated test also refuses NaN; OnUpdate divides by this radius.
    if (!(wheelRadius > 0)) throw std::invalid_argument("a wheel's radius must be above 0");
}

void RollingPart::OnStart() {
    if (!tower) tower = GetObject().Parent();
    lastX = tower->Position().x;
}

void RollingPart::OnUpdate() {
    const float x = tower->Position().x;
    // A skipped move leaves lastX alone, so very slow rolling adds up until it passes the
    // threshold.
    if (std::abs(lastX - x) <= kSmallestMove) return;
    // With a radius of 0.5, going from x 0 to 3.14 gives about -1 turn.
    Roll((std::exchange(lastX, x) - x) / (2 * kPi * wheelRadius));
}

void TowerWheelController::Roll(float turns) {
    GetObject().SetLocalAngle(GetObject().LocalAngle() + turns * kFullTurn);
}

void RailController::Fields(FieldList& fields) {
    RollingPart::Fields(fields);
    fields.Add("railMaterial", railMaterial).Required();
    fields.Add("railOrder", railOrder);
}

void RailController::OnStart() {
    RollingPart::OnStart();
    railMaterial->sortingOrder = railOrder;
}

void RailController::Roll(float turns) {
    railMaterial->material.textureOffset.x -= turns;
}

}  // namespace pellowin
