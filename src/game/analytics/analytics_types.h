/*
 * Declares the analytics type registration, with the registry only forward-declared.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddAnalyticsTypes(TypeRegistry& types);

}  // namespace pellowin
