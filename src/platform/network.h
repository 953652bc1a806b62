#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellowin {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::seconds timeout{0};       ///< For the whole request; 0 is none.
    std::size_t maxBodyBytes = 64 * 1024;  ///< A longer answer ends in `HttpResult::BodyError`.
};

enum class HttpResult { Success, ConnectionError, ErrorStatus, BodyError };

struct HttpResponse {
    HttpResult result = HttpResult::Success;
    int status = 0;  ///< 0 when the server gave none.
    std::string body;
    std::string error;  ///< What went wrong, in words that never quote the address.

    /// The outcome of a request that the server answered in full.
    static HttpResponse Answered(int status, std::string body);
    static HttpResponse Failed(HttpResult result, std::string error);
};

/// A request under way. Destroying it abandons the request.
class IHttpTransfer {
public:
    virtual ~IHttpTransfer() = default;

    /// Does the work that needs no waiting, and answers the outcome once there is one. Call it every frame until then.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// The device's connection to the outside.
class INetwork {
public:
    virtual ~INetwork() = default;

    /// Cheap enough to ask every frame.
    virtual NetworkReachability Reachability() = 0;

    /// Starts an HTTP or HTTPS GET.
    virtual std::unique_ptr<IHttpTransfer> Get(const HttpRequest& request) = 0;
};

/// Whether `url` names this machine, which can be reached without a network.
bool IsLoopbackUrl(const std::string& url);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace pellowin
