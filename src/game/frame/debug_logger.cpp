/*
 * Looks up the shared Sdks on each call and forwards the exception.
 */
#include "game/frame/debug_logger.h"

#include "engine/scene/scene.h"
#include "platform/sdk/sdks.h"

namespace pellowin {

void DebugLogger::LogExeption(const std::exception& exception) {
    Shared<Sdks>().crashReporter.LogException(exception);
}

}  // namespace pellowin
