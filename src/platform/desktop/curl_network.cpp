/*
 * Performs HTTP requests through libcurl without blocking the caller, and tells whether the
 * machine has a network. Each request gets its own transfer object, which owns its curl handles,
 * headers and answer. Nothing is sent until the first `Poll`, and the transfer advances only while
 * polling goes on. Destroying the object gives the request up.
 */
#include "platform/desktop/curl_network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <new>

namespace pellowin {
namespace {

constexpr std::chrono::seconds kReachabilityCheckInterval{2};
constexpr long kMaxRedirects = 4;

bool LeadsOutside(const ifaddrs& interface) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING)) {
        return false;
    }
    // The same interface is also listed with its hardware address, which does not show that it can
    // reach anything.
    return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

NetworkReachability ReadReachability() {
    ifaddrs* first = nullptr;
    // Where the system will not tell, let the requests find out.
    if (getifaddrs(&first) != 0) return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Frees the whole list on either way out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (LeadsOutside(*interface)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

class CurlTransfer final : public IHttpTransfer {
public:
    explicit CurlTransfer(const HttpRequest& request) : maxBodyBytes(request.maxBodyBytes) {
        // The handles are created by the member initialisers at the end of the class, so a failure
        // shows here first.
        if (!easy || !multi) throw std::bad_alloc();
        for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
        Set(CURLOPT_URL, request.url.c_str());
        // curl keeps this pointer and does not copy the list, so the headers must outlive the
        // transfer.
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_TIMEOUT, static_cast<long>(request.timeout.count()));
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for a name look-up that is still under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        // curl keeps this address as well, so the object must stay where it was built.
        Set(CURLOPT_WRITEDATA, this);
        // Parsing the bundle of all trusted certificates outlasts a frame; their folder is read only as needed.
        if (curl_version_info(CURLVERSION_NOW)->capath) Set(CURLOPT_CAINFO, nullptr);
        // A proxy would look for the loopback address on its own machine.
        if (IsLoopbackUrl(request.url)) Set(CURLOPT_NOPROXY, "*");
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // The handles must be parted before the members' destructors clean them up.
    ~CurlTransfer() override { curl_multi_remove_handle(multi.get(), easy.get()); }

    // Gives nothing while the transfer runs and the outcome once. The finished message is taken
    // from the queue and the body moved out, so the caller must keep that result.
    std::optional<HttpResponse> Poll() override {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi.get(), &count); code != CURLM_OK) {
            return HttpResponse::Failed(HttpResult::ConnectionError, curl_multi_strerror(code));
        }
        const CURLMsg* done = curl_multi_info_read(multi.get(), &count);
        if (!done) return std::nullopt;
        return Outcome(done->data.result);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void AddHeader(const std::string& line) {
        curl_slist* const list = curl_slist_append(headers.get(), line.c_str());
        if (!list) throw std::bad_alloc();
        // Appending to a list that has entries returns the same head, which is already owned;
        // resetting to it would free the list in use.
        if (!headers) headers.reset(list);
    }

    /// Taking fewer bytes than were offered ends the transfer with `CURLE_WRITE_ERROR`.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& transfer = *static_cast<CurlTransfer*>(context);
        // `body` never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and
        // 90 bytes held, 10 more are taken and 11 are refused.
        if (size > transfer.maxBodyBytes - transfer.body.size()) return 0;
        transfer.body.append(data, size);
        return size;
    }

    HttpResponse Outcome(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return HttpResponse::Failed(HttpResult::BodyError, "The answer is too long");
        if (code != CURLE_OK) return HttpResponse::Failed(HttpResult::ConnectionError, curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Statuses such as 404 also arrive here, because curl counts them as completed transfers.
        return HttpResponse::Answered(static_cast<int>(status), std::move(body));
    }

    std::size_t maxBodyBytes;
    std::string body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    // Members are destroyed from the last to the first: multi handle, easy handle, then the
    // headers it points to.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

NetworkReachability CurlNetwork::Reachability() {
    // `nextCheck` starts at the clock's epoch, so the first call reads the interfaces. Later calls
    // may return an answer up to two seconds old.
    if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
        reachability = ReadReachability();
        nextCheck = now + kReachabilityCheckInterval;
    }
    return reachability;
}

std::unique_ptr<IHttpTransfer> CurlNetwork::Get(const HttpRequest& request) {
    return std::make_unique<CurlTransfer>(request);
}

}  // namespace pellowin
