#pragma once

#include "engine/scene/object.h"

namespace pellowin {

/// Builds a template's detached prototype from its document, in which every `extends` is resolved already.
/// Throws `DataError`, and then leaves nothing behind.
Object& BuildPrototype(std::string name, const DataNode& document);

}  // namespace pellowin
