/*
 * Registers the tutorial's component under the name by which it can be looked up.
 */
#include "game/tutorial/tutorial_types.h"

#include "core/type_registry.h"
#include "game/tutorial/set_active_by_objective.h"

namespace pellowin {

void AddTutorialTypes(TypeRegistry& types) {
    types.Add<SetActiveByObjective>("SetActiveByObjective");
}

}  // namespace pellowin
