/*
 * Shapes how an enemy's model looks during a state: it fades to a clip and can report its end,
 * ties playback speed to an animator parameter, or rocks a child object along a sine. Enter caches
 * what Update reads at each step (a clip length, a parameter id, a child), so it has to run before
 * the first Update.
 */
#include "game/run/enemies/modules/pose_modules.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/enemies/enemy_parameters.h"

namespace pellowin {
namespace {

// The smallest positive normal float keeps the divisor above zero: at time scale 0 a fade becomes
// extremely long instead of dividing by zero.
constexpr float kSlowestFade = std::numeric_limits<float>::min();
constexpr float kFastestFade = 1000;

}  // namespace

void SetAnimationModule::Fields(FieldList& fields) {
    fields.Add("AnimationName", AnimationName).Required();
    fields.Add("fade", fade);
    fields.Add("MoveNextOnEnd", MoveNextOnEnd);
}

void SetAnimationModule::Enter() {
    Animation& animation = enemy->GetAnimation();
    animation.CrossFade(AnimationName, fade / Clamp(enemy->TimeScale(), kSlowestFade, kFastestFade));
    length = animation.Length(AnimationName);
    timer = 0;
    hasMovedOn = false;
}

void SetAnimationModule::Update() {
    if (!MoveNextOnEnd || hasMovedOn) return;
    timer += ScaledStep();
    // Remembering this keeps the trigger to one per entry, since Enter alone clears the flag.
    hasMovedOn = timer > length;
    if (hasMovedOn) animator->SetTrigger(EnemyParameters::MoveNextAnim);
}

void SetAnimationSpeedModule::Fields(FieldList& fields) {
    fields.Add("AnimationName", AnimationName).Required();
    fields.Add("parameterName", parameterName);
    fields.Add("speedfactor", speedfactor);
}

void SetAnimationSpeedModule::Update() {
    // A parameter of 2, a factor of 1.5 and a time scale of 0.5 give 1.5 rounds a second.
    const float rounds = animator->GetFloat(parameter) * speedfactor * enemy->TimeScale();
    enemy->GetAnimation().SetNormalizedSpeed(AnimationName, rounds);
}

void SinusoidalRotationModule::Fields(FieldList& fields) {
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("rotationAmplitude", rotationAmplitude);
    fields.Add("maxRotationLimit", maxRotationLimit);
}

void SinusoidalRotationModule::Enter() {
    const Object& object = animator->GetObject();
    child = object.ChildCount() > 0 ? &object.Child(0) : nullptr;
    const float sweep = rotationAmplitude * rotationSpeed;
    // A zero sweep cannot be divided by, so the rocking then starts from 0, as it does without a
    // child.
    timer = child && sweep != 0 ? child->WorldRotation().Euler().x / sweep : 0;
}

void SinusoidalRotationModule::Update() {
    timer += Time::kFixedStep;
    const Degrees angle = rotationAmplitude * std::sin(timer * rotationSpeed);
    if (child) child->SetAngle(Clamp(angle, -maxRotationLimit, maxRotationLimit));
}

}  // namespace pellowin
