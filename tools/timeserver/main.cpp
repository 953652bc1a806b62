/*
 * Runs the signed time answers as an HTTP process. `main` turns the arguments into `Options` and
 * the outcome into an exit status. `Serve` ties the process to its parent if asked, loads the key,
 * binds the port, prints the URL and key, and then blocks while listening. The order matters:
 * whoever reads the output learns a port that is already bound.
 */
#include <fmt/core.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <span>

#include "core/strings.h"
#include "platform/desktop/system_clock.h"
#include "timeserver/time_server.h"

namespace pellowin {
namespace {

constexpr int kUsageStatus = 2;
constexpr std::size_t kLargestRequestBody = 1024;
constexpr const char* kUsage = R"(Usage: pellowin-timeserver --key FILE [--listen HOST:PORT] [--exit-with-parent]

Serves this machine's time, signed. Prints its URL and then its public key, as key_id:base64, each on a line.

  --key FILE          the private key; made, owner-only, when absent
  --listen HOST:PORT  by default a free port of 127.0.0.1
  --exit-with-parent  stop when the process that started the server ends
)";

// Kept apart from other runtime errors so that `main` can point to `--help` and exit with its own
// status.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Address {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes a free one.
};

struct Options {
    std::string keyFile;
    Address address;
    bool exitWithParent = false;
    bool help = false;
};

Address ParseAddress(std::string_view text) {
    // The last colon splits the text, so "[::1]:8080" gives the host "[::1]", brackets included,
    // and the port 8080.
    const std::size_t colon = text.rfind(':');
    // Without a colon, `npos + 1` wraps to 0 and the whole text is parsed as a port, so the next
    // line has to test the colon as well.
    const auto port = ParseNumber<std::uint16_t>(text.substr(colon + 1));
    if (colon == text.npos || colon == 0 || !port) throw UsageError(fmt::format("expected HOST:PORT, found {}", text));
    return {std::string(text.substr(0, colon)), *port};
}

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves the loop's own index, so the value is not read as an option on the next round.
        // When `--key` is the last argument, the index reaches the size and this throws.
        const auto takeValue = [&] {
            if (++i == arguments.size()) throw UsageError(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        if (option == "--key") {
            options.keyFile = takeValue();
        } else if (option == "--listen") {
            options.address = ParseAddress(takeValue());
        } else if (option == "--exit-with-parent") {
            options.exitWithParent = true;
        } else if (option == "--help") {
            options.help = true;
        } else {
            throw UsageError(fmt::format("unknown option {}", option));
        }
    }
    // Checked after the loop, since options come in any order and `--help` needs no key.
    if (options.keyFile.empty() && !options.help) throw UsageError("--key FILE is required");
    return options;
}

/// The kernel does it, so it also works when the parent is killed outright.
void ExitWithParent() {
    // Taken before `prctl`, which sends no signal for a parent that has already ended. A different
    // id afterwards shows that the parent ended in between.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) std::exit(EXIT_SUCCESS);
}

/// Answers the port that was taken.
int Bind(httplib::Server& http, const Address& address) {
    // The library's default would let a second server share the port unnoticed.
    http.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The brackets belong to the URL form only: "[::1]" is bound as "::1", while `address.host`
    // keeps them for the printed URL.
    const bool isIpv6 = address.host.starts_with('[') && address.host.ends_with(']');
    const std::string host = isIpv6 ? address.host.substr(1, address.host.size() - 2) : address.host;
    const int port = address.port == 0 ? http.bind_to_any_port(host) : address.port;
    // `bind_to_any_port` has already bound the socket and gives a negative port on failure, so
    // only a requested port is bound here.
    if (port < 0 || (address.port != 0 && !http.bind_to_port(host, port))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address.host, address.port));
    }
    return port;
}

void Serve(const Options& options) {
    if (options.exitWithParent) ExitWithParent();
    // Declared before `http`, whose handler refers to it, so that it is destroyed later.
    const TimeServer server(TimeSigner::LoadOrCreate(options.keyFile));

    httplib::Server http;
    http.set_payload_max_length(kLargestRequestBody);
    // Matches both "/" and "/time". A missing nonce arrives as an empty string, which `Answer`
    // refuses with status 400.
    http.Get("/(time)?", [&](const httplib::Request& request, httplib::Response& response) {
        const HttpResponse answer = server.Answer(request.get_param_value("nonce"), SystemClock().WallClockMs());
        response.status = answer.status;
        response.set_header("Cache-Control", "no-store");
        response.set_content(answer.body, "application/json");
    });

    const int port = Bind(http, options.address);
    fmt::print("http://{}:{}/time\n{}\n", options.address.host, port, server.KeyEntry());
    // Output to a pipe is buffered, and the next call blocks, so without the flush a waiting
    // parent process would not see the URL.
    std::fflush(stdout);
    if (!http.listen_after_bind()) throw std::runtime_error("the listening socket failed");
}

}  // namespace
}  // namespace pellowin

int main(int count, char** arguments) {
    using namespace pellowin;
    try {
        const Options options = ParseOptions({arguments, arguments + count});
        if (options.help) {
            std::fputs(kUsage, stdout);
        } else {
            Serve(options);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // `UsageError` is a `std::exception` too, so its handler has to come first for the status
        // to be 2.
        fmt::print(stderr, "pellowin-timeserver: {} (see --help)\n", error.what());
        return kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellowin-timeserver: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
