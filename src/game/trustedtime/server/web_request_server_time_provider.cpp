/*
 * Asks the configured servers for the time, one after another, until one gives an answer that can
 * be read. The server that last succeeded is remembered and tried first on the next call, and
 * until there is one, attempts may get a shorter timeout. Each attempt is polled once a frame and
 * turns a failed transfer into an exception with a reason. Nonce, expiry and signature are not
 * checked here.
 */
#include "game/trustedtime/server/web_request_server_time_provider.h"

#include <algorithm>

#include "core/log.h"
#include "core/strings.h"
#include "game/trustedtime/trusted_time_config.h"
#include "platform/network.h"

namespace pellowin {
namespace {

using Reason = TrustedTimeSyncFailureReason;

/// An honest answer has about 300.
constexpr std::size_t kMaxAnswerBytes = 16 * 1024;

/// The first of these words in a connection's error text gives its reason.
constexpr std::pair<std::string_view, Reason> kReasonsByWord[] = {
    {"timeout", Reason::Timeout}, {"timed out", Reason::Timeout}, {"resolve", Reason::DnsError},
    {"dns", Reason::DnsError},    {"host", Reason::DnsError},     {"ssl", Reason::TlsError},
    {"tls", Reason::TlsError},    {"cert", Reason::TlsError},
};

// The transfer's result decides first, and the error text is searched only when that result gives
// no reason. The table's order settles texts with several words: "SSL handshake timed out" gives
// Timeout, because the timeout words stand before "ssl". The text is lowered first, as the table's
// words are in lower case.
Reason ReasonOf(const HttpResponse& failure) {
    if (failure.result == HttpResult::ErrorStatus) return Reason::HttpError;
    if (failure.result == HttpResult::BodyError) return Reason::MalformedResponse;
    const std::string text = ToLower(failure.error);
    for (const auto& [word, reason] : kReasonsByWord) {
        if (text.find(word) != std::string::npos) return reason;
    }
    return Reason::NetworkError;
}

TrustedTimeNetworkException CreateNetworkException(const HttpResponse& failure) {
    return {ReasonOf(failure), failure.error.empty() ? "Trusted time request failed." : failure.error, failure.status};
}

// Keeps the first of equal addresses, compared after trimming, so no server is tried twice in a
// round and the configured order stays. The entries " a ", "a" and "" leave just "a".
std::vector<std::string> NormalizeServerUrls(const std::vector<std::string>& urls) {
    std::vector<std::string> normalized;
    for (const std::string& entry : urls) {
        const std::string_view url = Trim(entry);
        if (!url.empty() && std::ranges::find(normalized, url) == normalized.end()) normalized.emplace_back(url);
    }
    return normalized;
}

}  // namespace

WebRequestServerTimeProvider::Settings WebRequestServerTimeProvider::Settings::From(const TrustedTimeConfig& config) {
    // Negative timeouts become 0, which the choice of timeout for an attempt treats as not set.
    return {NormalizeServerUrls(config.ServerUrls), std::max(0, config.ServerRequestTimeoutSeconds),
            std::max(0, config.ServerDiscoveryTimeoutSeconds), config.LogServerProviderDiagnostics};
}

WebRequestServerTimeProvider::WebRequestServerTimeProvider(Settings settings, std::shared_ptr<INetwork> network)
    : settings(std::move(settings)), network(std::move(network)) {}

Routine WebRequestServerTimeProvider::GetServerTimeAsync(std::string nonce, std::stop_token cancellation,
                                                         std::optional<TrustedTimeServerResponse>& answer) {
    if (settings.ServerUrls.empty())
        throw std::logic_error("TrustedTimeConfig.ServerUrls is required for server sync.");
    // Order and reachability are settled once here, so a connection that comes or goes during the
    // attempts does not change the list.
    const std::vector<std::size_t> servers = ReachableServersByPreference();
    if (servers.empty()) {
        throw TrustedTimeNetworkException(Reason::NetworkUnavailable, "No network connection is currently reachable.");
    }

    for (const std::size_t index : servers) {
        const std::string& url = settings.ServerUrls[index];
        if (settings.DiagnosticsEnabled) Log::Info("[TrustedTime] Trying {}", url);
        try {
            co_await GetServerTimeFromUrlAsync(url, nonce, cancellation, answer);
            // Reached only when the attempt did not throw. It also ends the discovery timeouts,
            // and the choice stays, even if this server fails later, until another one succeeds.
            preferredServerIndex = index;
            if (settings.DiagnosticsEnabled) Log::Info("[TrustedTime] Connected to {}", url);
            co_return;
        } catch (const OperationCanceled&) {
            // Cancellation ends the whole request. This handler has to stand before the general
            // one, where the loop could go on to the next server.
            throw;
        } catch (const std::exception& error) {
            if (settings.DiagnosticsEnabled) Log::Warning("[TrustedTime] {} failed: {}", url, error.what());
            // The caller gets the last server's error, and earlier ones show only in the
            // diagnostics. Without this rethrow the routine would end normally with no answer set.
            if (index == servers.back()) throw;
        }
    }
}

std::vector<std::size_t> WebRequestServerTimeProvider::ReachableServersByPreference() const {
    const bool isOnline = network->Reachability() != NetworkReachability::NotReachable;
    const std::size_t count = settings.ServerUrls.size();
    std::vector<std::size_t> servers;
    for (std::size_t step = 0; step < count; ++step) {
        // Starts at the preferred server and wraps around: with three servers and 2 preferred, the
        // order is 2, 0, 1. With no servers the loop does not run, so there is no division by
        // zero.
        const std::size_t index = (preferredServerIndex.value_or(0) + step) % count;
        if (isOnline || IsLoopbackUrl(settings.ServerUrls[index])) servers.push_back(index);
    }
    return servers;
}

int WebRequestServerTimeProvider::GetTimeoutSecondsForAttempt() const {
    // With timeouts of 10 and 3 seconds and two servers, attempts get 3 until one succeeds, then
    // 10. A single server gets 10 from the start. A 0 is sorted out before the minimum is taken,
    // which would otherwise pick it over a real limit.
    const bool isDiscovering = settings.ServerUrls.size() > 1 && !preferredServerIndex;
    if (!isDiscovering || settings.DiscoveryTimeoutSeconds == 0) return settings.TimeoutSeconds;
    if (settings.TimeoutSeconds == 0) return settings.DiscoveryTimeoutSeconds;
    return std::min(settings.TimeoutSeconds, settings.DiscoveryTimeoutSeconds);
}

// The texts are taken by value so that the suspended routine holds its own copies. The answer is a
// reference and has to outlive the routine.
Routine WebRequestServerTimeProvider::GetServerTimeFromUrlAsync(std::string url, std::string nonce,
                                                                std::stop_token cancellation,
                                                                std::optional<TrustedTimeServerResponse>& answer) {
    // An address that already has a query is extended: "/time?zone=1" becomes
    // "/time?zone=1&nonce=" and the escaped nonce.
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    const std::unique_ptr<IHttpTransfer> transfer = network->Get({
        .url = fmt::format("{}{}nonce={}", url, separator, EscapeUrl(nonce)),
        .headers = {{"Cache-Control", "no-store"}},
        .timeout = std::chrono::seconds(GetTimeoutSecondsForAttempt()),
        .maxBodyBytes = kMaxAnswerBytes,
    });

    std::optional<HttpResponse> response;
    // Cancellation is looked at only while the transfer is pending, so a response that is already
    // there is still used.
    while (!(response = transfer->Poll())) {
        ThrowIfCanceled(cancellation);
        co_await NextFrame();
    }
    if (response->result != HttpResult::Success) throw CreateNetworkException(*response);
    // Reading may throw, and then the assignment does not happen: a failed attempt leaves the
    // answer as it was for the next server.
    answer = TrustedTimeServerResponse::FromEnvelope(response->body);
}

}  // namespace pellowin
