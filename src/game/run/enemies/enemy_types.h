#pragma once

namespace pellowin {

class TypeRegistry;

/// Enemies and their modules, checkpoints, bosses and status effects.
void AddEnemyTypes(TypeRegistry& types);

}  // namespace pellowin
