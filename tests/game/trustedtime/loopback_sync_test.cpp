/*
 * Runs a sync over real HTTP against a server on the loopback interface, from an honest answer to
 * altered, endless and hanging ones. Routes are added first, then the server starts to listen, and
 * the client is restarted with the URL under test. The server's handlers run on other threads than
 * the scene's frames, so what they share is atomic or a future. After each failure no trust may be
 * granted and no state may be stored.
 */
#include <httplib.h>

#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/desktop/curl_network.h"
#include "support/trusted_time_test.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using Reason = TrustedTimeSyncFailureReason;
using Kind = TamperSignalKind;

/// The real HTTP client against a server on a thread of the test, which can be made to misbehave.
class LoopbackSyncTest : public TrustedTimeTest {
protected:
    static constexpr std::int64_t kServerTime = 1'800'000'000'000;

    // The port is already bound by the member initialisers, so the URL is known before the server
    // listens.
    LoopbackSyncTest() {
        Route("/time", [](Json&) {});
        config.ServerUrls = {UrlOf("/time")};
    }

    // The order matters. The client goes first, then handlers that hang are let go, and then the
    // server is stopped so that its listening call returns. Only then can the thread be joined by
    // its destructor.
    ~LoopbackSyncTest() override {
        scene.reset();
        release.set_value();
        http.stop();
    }

    /// After all routes are added.
    void Listen() {
        thread = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    /// Answers honestly, but for `edit`.
    void Route(const std::string& path, std::function<void(Json&)> edit) {
        http.Get(path, [this, edit](const httplib::Request& request, httplib::Response& response) {
            // Counted before `edit` runs, so a request shows up even when its `edit` blocks.
            ++requestCount;
            EXPECT_EQ(request.get_header_value("Cache-Control"), "no-store");
            Json answer = Json::parse(server.Answer(request.get_param_value("nonce"), kServerTime).body);
            // The answer is already signed here, so a change to a signed value leaves the
            // signature wrong.
            edit(answer);
            response.set_content(answer.dump(), "application/json");
        });
    }

    std::string UrlOf(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    // Points the client at this one URL and starts it afresh, then checks the reason by name,
    // which reads better in a failure message than a number.
    void ExpectFailure(const std::string& url, Reason reason) {
        SCOPED_TRACE(url);
        config.ServerUrls = {url};
        Restart();
        EXPECT_EQ(NameOf(Sync().FailureReason), NameOf(reason));
        EXPECT_FALSE(EconomyNow());
        EXPECT_FALSE(device.preferences->HasKey("TrustedTime.State.v1"));
    }

    void PrepareScene() override { Shared<Device>().network = std::make_shared<CurlNetwork>(); }

    /// The device's clock stands still, so that a busy machine cannot lengthen a round trip.
    void PassFrame() override {
        // Real time must pass for the server's threads to get their turn, though the scene is told
        // of 0.1 s.
        std::this_thread::sleep_for(1ms);
        scene->RunFrame(0.1);
    }

    std::promise<void> release;
    // Shared, because several requests can be waiting for the one release.
    std::shared_future<void> released = release.get_future();
    std::atomic<int> requestCount = 0;
    httplib::Server http;
    // Must be declared after the server, whose bind call initialises it.
    int port = http.bind_to_any_port("127.0.0.1");
    // Declared last and therefore destroyed first, which joins the thread while the server it uses
    // still exists.
    std::jthread thread;
};

TEST_F(LoopbackSyncTest, ADeadFirstServerFailsOverToTheSecond) {
    Listen();
    // Nothing is expected to listen on port 1, so the connection is refused and the next URL has
    // its turn.
    config.ServerUrls.insert(config.ServerUrls.begin(), "http://127.0.0.1:1/time");
    Restart();
    EXPECT_TRUE(Sync().Success);
    EXPECT_EQ(EconomyNow(), kServerTime);
}

TEST_F(LoopbackSyncTest, AnAlteredAnswerGrantsNoTrust) {
    // A complete and correctly signed answer, but to another nonce. Sent in place of the fresh
    // one, it must fail by its nonce and not by its signature.
    const Json earlierAnswer = Json::parse(server.Answer("earlier", kServerTime).body);
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // Each case alters an answer and names the reason, the signals and the number of requests. The
    // order of the client's checks shows too: changing the expiry or the key ID also spoils the
    // signature, yet the more specific reason is expected. Expired answers and ones that cannot be
    // read as a number are asked for three times, the others once.
    const struct {
        Json changes;
        Reason reason;
        std::vector<Kind> signals;
        int attempts = 1;
    } cases[] = {
        {{{"unix_ms", kServerTime + 1}}, Reason::InvalidSignature, {Kind::ServerSignatureInvalid}},
        {{{"signature_alg", "none"}}, Reason::InvalidSignature, {Kind::ServerSignatureInvalid}},
        {earlierAnswer, Reason::NonceMismatch, {Kind::ServerNonceMismatch}},
        {{{"expires_at_ms", kServerTime}}, Reason::ResponseExpired, {Kind::ServerResponseExpired}, 3},
        {{{"key_id", "other"}}, Reason::UnknownKeyId, {Kind::UnknownServerKey}},
        {{{"signature", nullptr}}, Reason::MissingSignature},
        {{{"signature", "A=AA"}}, Reason::MalformedResponse},
        {{{"server_id", "a=b"}}, Reason::MalformedResponse},
        {{{"unix_ms", largest - 1}, {"expires_at_ms", largest}}, Reason::MalformedResponse},
        {{{"unix_ms", "noon"}}, Reason::NetworkError, {}, 3},
    };
    // Takes the case's index from its address, so the argument must be a reference into the array.
    // A copy would give a meaningless difference.
    const auto pathOf = [&](const auto& test) { return fmt::format("/case{}", &test - cases); };
    // `update` overwrites the members it is given and keeps the rest. A null is stored as null and
    // does not remove the member.
    for (const auto& test : cases) Route(pathOf(test), [changes = test.changes](Json& json) { json.update(changes); });
    Listen();

    for (const auto& test : cases) {
        SCOPED_TRACE(test.changes.dump());
        requestCount = 0;
        ExpectFailure(UrlOf(pathOf(test)), test.reason);
        EXPECT_EQ(signals, test.signals);
        EXPECT_EQ(requestCount, test.attempts);
    }
}

TEST_F(LoopbackSyncTest, AnotherServersKeyGrantsNoTrust) {
    Listen();
    // Another server's key is placed under the key ID that the honest server uses, so the key is
    // found but the signature does not match it.
    config.ServerPublicKeys[0].PublicKeyBase64 = TimeServer().PublicKeyBase64();
    ExpectFailure(UrlOf("/time"), Reason::InvalidSignature);
}

TEST_F(LoopbackSyncTest, ABrokenServerGrantsNoTrust) {
    http.Get("/garbage", [](const auto&, httplib::Response& response) { response.set_content("\xff{<", "text/html"); });
    http.Get("/endless", [](const auto&, httplib::Response& response) {
        // The provider never says that it is done, so the answer grows until the client gives up
        // and closes the connection.
        response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
            const std::string blanks(1000, ' ');
            return sink.write(blanks.data(), blanks.size());
        });
    });
    Listen();
    ExpectFailure(UrlOf("/garbage"), Reason::NetworkError);
    ExpectFailure(UrlOf("/endless"), Reason::MalformedResponse);
    // No route is registered here, so the server answers with a 404.
    ExpectFailure(UrlOf("/absent"), Reason::HttpError);
}

TEST_F(LoopbackSyncTest, FramesGoOnWhileAServerHangs) {
    Route("/hang", [this](Json&) { released.wait(); });
    Listen();
    config.ServerUrls = {UrlOf("/hang")};
    // Without retries, a single request is the whole sync.
    config.SyncAttempts = 1;
    Restart();
    const TrustedTimeTask pending = TrustedTime::Service().SyncAsync();
    while (requestCount == 0) PassFrame();
    // The request has reached its handler and is held there. These frames can run only if the sync
    // does not block them.
    RunFrames(100);
    EXPECT_FALSE(pending->IsCompleted);

    // Keeps the wait for the real timeout short. The first request is still held while the second
    // is made.
    config.ServerRequestTimeoutSeconds = 1;
    ExpectFailure(UrlOf("/hang"), Reason::Timeout);
}

}  // namespace
}  // namespace pellowin
