/*
 * Points standard error at /dev/null and keeps a duplicate of the old descriptor, from which the
 * destructor restores it.
 */
#include "platform/muted_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace pellowin {

MutedStandardError::MutedStandardError() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    // Standard error now has its own reference to /dev/null.
    close(nowhere);
}

MutedStandardError::~MutedStandardError() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace pellowin
