#pragma once

namespace pellowin {

class TypeRegistry;

/// Every type that a designer's file may name. Each library lists its own in its `..._types.cpp`.
void AddAllTypes(TypeRegistry& types);

}  // namespace pellowin
