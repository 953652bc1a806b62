/*
 * Registers the animation components and assets under the names by which designer files can create
 * them.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"

namespace pellowin {

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<Animation>("Animation");
    types.Add<AnimationClip>("AnimationClip");
    types.Add<Animator>("Animator");
    types.Add<AnimatorController>("AnimatorController");
}

}  // namespace pellowin
