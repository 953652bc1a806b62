#pragma once

#include "core/data_node.h"

namespace pellowin {

/// `fileName` is what mistakes are reported under. Throws `DataError`, also for a key written twice.
DataNode ParseYaml(const std::string& text, std::string fileName);

}  // namespace pellowin
