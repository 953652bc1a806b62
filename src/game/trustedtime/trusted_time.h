#pragma once

#include "game/trustedtime/trusted_time_service.h"

/// The scene's one `TrustedTimeService`, built on `Shared<Device>()` by the first function that needs it.
namespace pellowin::TrustedTime {

/// One that is made here rejects every signed answer.
TrustedTimeService& Service();
bool IsInitialized();

TrustedTimeTask InitializeAsync(TrustedTimeConfig config, std::stop_token cancellation = {});
/// Always builds a new service; listeners stay with the old one. The verifier must last as long as the scene.
TrustedTimeTask InitializeAsync(TrustedTimeConfig config, const ITrustedTimeSignatureVerifier& signatureVerifier,
                                std::stop_token cancellation = {});

TrustedTimeSnapshot GetSnapshot();
void Flush();

// These three make no service.
void FlushIfCreated();
TrustedTimeTask HandleNetworkReachabilityChangedAsync(NetworkReachability reachability,
                                                      std::stop_token cancellation = {});
void ResetService();

// The events of the current service.
Signal<const TrustedTimeSyncResult&>& OnSyncCompleted();
Signal<const TamperSignal&>& OnTamperDetected();
Signal<TrustedTimeQuality>& OnQualityChanged();
Signal<const TrustedTimeUserAction&>& OnUserActionRequired();

/// Logs the current grade and time, as the outcome of an initialization.
void LogInitialized();

}  // namespace pellowin::TrustedTime
