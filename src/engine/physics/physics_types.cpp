/*
 * Registers the physics components and the settings asset by class name. `Collider` and
 * `SizedCollider` are abstract, so only their concrete subclasses appear.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace pellowin {

void AddPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider>("BoxCollider");
    types.Add<CapsuleCollider>("CapsuleCollider");
    types.Add<CircleCollider>("CircleCollider");
    types.Add<PhysicsSettings>("PhysicsSettings");
    types.Add<Rigidbody>("Rigidbody");
}

}  // namespace pellowin
