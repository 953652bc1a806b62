#include "engine/scene/guarded.h"

#include "core/log.h"
#include "engine/scene/object.h"

namespace pellowin {

void ReportHookFailure(const std::exception& exception, const Object* where) {
    if (!where) return Log::Exception(exception);
    Log::Error("{} (on {})", exception.what(), where->Path());
}

}  // namespace pellowin
