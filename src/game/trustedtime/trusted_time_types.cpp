/*
 * Registers the trusted clock's two asset types and its start-up component, each under its own
 * class name.
 */
#include "game/trustedtime/trusted_time_types.h"

#include "game/trustedtime/trusted_time_startup.h"

namespace pellowin {

void AddTrustedTimeTypes(TypeRegistry& types) {
    types.Add<Ed25519SignatureVerifierAsset>("Ed25519SignatureVerifierAsset");
    types.Add<TrustedTimeRuntimeSettings>("TrustedTimeRuntimeSettings");
    types.Add<TrustedTimeStartup>("TrustedTimeStartup");
}

}  // namespace pellowin
