/*
 * Starts the shared service from the designer's asset, with the environment's servers and keys
 * laid over a copy of the stored configuration.
 */
#include "game/trustedtime/trusted_time_runtime_settings.h"

#include "game/trustedtime/trusted_time.h"

namespace pellowin {

void TrustedTimeRuntimeSettings::Fields(FieldList& fields) {
    fields.Add("Config", Config);
    fields.Add("SignatureVerifier", SignatureVerifier);
    fields.Add("InitializeOnCreate", InitializeOnCreate);
    fields.Add("PersistAcrossScenes", PersistAcrossScenes);
    fields.Add("LogRuntimeEvents", LogRuntimeEvents);
    fields.Add("ResetServiceWhenDestroyed", ResetServiceWhenDestroyed);
}

TrustedTimeConfig TrustedTimeRuntimeSettings::CreateConfig() const {
    // The overrides go to a copy, so the asset keeps its own values.
    TrustedTimeConfig config = Config;
    config.ApplyEnvironmentOverrides();
    return config;
}

TrustedTimeTask TrustedTimeRuntimeSettings::InitializeTrustedTime(std::stop_token cancellation) const {
    // Without a verifier the current service is initialized again, if there is one; with a
    // verifier a new service takes its place.
    if (!SignatureVerifier) return TrustedTime::InitializeAsync(CreateConfig(), std::move(cancellation));
    return TrustedTime::InitializeAsync(CreateConfig(), *SignatureVerifier, std::move(cancellation));
}

}  // namespace pellowin
