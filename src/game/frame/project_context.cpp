/*
 * Builds the exception for a required service that is not registered.
 */
#include "game/frame/project_context.h"

namespace pellowin {

void ProjectContext::ThrowMissing(const char* request) {
    throw std::logic_error(std::string("No service is registered for ") + request);
}

}  // namespace pellowin
