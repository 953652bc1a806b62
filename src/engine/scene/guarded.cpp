/*
 * Tells the failure listeners first, then logs the exception, adding the object's path when there
 * is an object.
 */
#include "engine/scene/guarded.h"

#include "core/log.h"
#include "engine/scene/hook_failures.h"
#include "engine/scene/scene.h"

namespace pellowin {

void ReportHookFailure(const std::exception& exception, const Object* where) {
    Shared<HookFailures>().OnFailure.Invoke(exception);
    if (!where) return Log::Exception(exception);
    Log::Error("{} (on {})", exception.what(), where->Path());
}

}  // namespace pellowin
