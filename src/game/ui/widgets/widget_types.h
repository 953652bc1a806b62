/*
 * Offers the one entry point that registers the UI widget types.
 */
#pragma once

namespace pellowin {

class TypeRegistry;

void AddWidgetTypes(TypeRegistry& types);

}  // namespace pellowin
