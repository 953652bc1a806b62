/*
 * Builds the outcomes of HTTP requests, and takes apart or escapes URL text with libcurl. Loopback
 * is judged by the parsed host and not by a search of the text, so a "localhost" in the path does
 * not count.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

namespace pellowin {
namespace {

constexpr int kFirstSuccessStatus = 200;
constexpr int kLastSuccessStatus = 299;

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    // Guessing the scheme admits a bare "localhost/x". A text that does not parse gives an empty
    // host, which is not loopback.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    return CurlText(host, curl_free).get();
}

}  // namespace

HttpResponse HttpResponse::Answered(int status, std::string body) {
    if (status >= kFirstSuccessStatus && status <= kLastSuccessStatus) {
        return {HttpResult::Success, status, std::move(body), {}};
    }
    return {HttpResult::ErrorStatus, status, std::move(body), fmt::format("HTTP status {}", status)};
}

HttpResponse HttpResponse::Failed(HttpResult result, std::string error) {
    return {result, 0, {}, std::move(error)};
}

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = HostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        // Only the first byte decides: 0x7F000001 in host order, shifted right by 24 bits, leaves
        // 127.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // libcurl keeps the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

std::string EscapeUrl(std::string_view text) {
    // curl_easy_escape takes a length of 0 as a request to call strlen, which an empty view may
    // not survive.
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace pellowin
