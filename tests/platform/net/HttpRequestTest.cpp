/*
 * Runs HttpRequest against real servers on the loopback interface and checks the result, status,
 * body and callbacks. A transfer proceeds in the background, and its completion is posted to the
 * main thread, which the tests play themselves by calling MainThread::RunPosted. Hence a test
 * first waits for Traffic to settle, then runs what was posted, and only then reads the outcome.
 * Handlers run on server threads, so whatever they share with a test is atomic or a latch.
 */
#include <atomic>
#include <latch>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "platform/core/async/MainThread.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Traffic.h"
#include "tests/support/EnvironmentVariable.h"

namespace vt {
namespace {

using namespace std::literals;
using httplib::Request;
using httplib::Response;

/// Runs a server on a free loopback port.
class Listening {
public:
    // The port is bound before the thread starts, so Url is valid from the beginning. The
    // constructor returns only once the server runs, and no test has to retry its first request.
    explicit Listening(httplib::Server& server) : server(server), port(server.bind_to_any_port("127.0.0.1")) {
        // Stopping waits for kept-alive connections to time out.
        server.set_keep_alive_max_count(1);
        thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    // Stopping makes the listening call return, after which the jthread member joins as it is
    // destroyed. Without the stop that join would wait for ever. The server is only referenced, so
    // it must be declared before this object.
    ~Listening() { server.stop(); }

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

// Stands in for one turn of the main loop: completions are posted by the time traffic has settled,
// and then run here.
void RunFrame() {
    EXPECT_TRUE(Traffic::WaitUntilSettled(60s));
    MainThread::RunPosted();
}

// The request is already on its way when it is passed in, so this only waits for the end. It suits
// requests whose traffic settles by itself, not one that a server keeps open.
HttpRequest Finished(HttpRequest request) {
    RunFrame();
    return request;
}

TEST(HttpRequest, CarriesBytesAndHeadersBothWaysAndEndsOnTheMainThread) {
    // Nothing answers at this proxy, so a request that obeyed the variable would fail. Success
    // shows that it is ignored.
    const EnvironmentVariable proxy("http_proxy", "http://127.0.0.1:1");
    httplib::Server server;
    server.Post("/echo", [](const Request& request, Response& response) {
        response.set_header("Seen-Id", request.get_header_value("id"));
        response.set_content(request.body, request.get_header_value("Content-Type").c_str());
    });
    const Listening listening(server);

    // Zero bytes and line breaks must survive, an empty body must stay valid, and two million
    // bytes are too many to arrive in one read.
    for (const Bytes& body : {Bytes{0, 255, '\r', '\n', 0}, Bytes(), Bytes(2'000'000, 7)}) {
        int completions = 0;
        const auto request = HttpRequest::Send({HttpMethod::Post, listening.Url("/echo"), {{"id", "a b"}}, body},
                                               [&](const HttpRequest& done) { completions += done.Succeeded(); });
        ASSERT_TRUE(Traffic::WaitUntilSettled(60s));
        // The transfer is over, but the request does not count as done until the main thread has
        // run the posted completion.
        EXPECT_FALSE(request.IsDone());

        MainThread::RunPosted();
        EXPECT_EQ(completions, 1) << request.Error();
        EXPECT_TRUE(request.Body() == body);
        // The server wrote this name as Seen-Id, so headers are looked up regardless of case.
        EXPECT_EQ(request.Header("seen-id"), "a b");
        // The request names no content type, and the echo reveals the default it was sent with.
        EXPECT_EQ(request.Header("content-type"), "application/octet-stream");
    }
}

TEST(HttpRequest, TellsAnErrorStatusFromAReplyThatNeverArrivedWhole) {
    httplib::Server server;
    server.Get("/busy", [](const Request&, Response& response) {
        response.status = 503;
        response.set_content("later", "text/plain");
    });
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/busy"); });
    server.Get("/cut", [](const Request&, Response& response) {
        // Announces 100 bytes, delivers 2 and then gives up, which leaves the client with an
        // incomplete body.
        response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            return offset == 0 && sink.write("ok", 2);
        });
    });
    // This reply has no end. The expected result is TransferFailed and not TimedOut, so the client
    // itself must stop reading.
    server.Get("/endless", [](const Request&, Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string megabyte(1 << 20, 'x');
            return sink.write(megabyte.data(), megabyte.size());
        });
    });
    const Listening listening(server);

    struct Case {
        std::string url;
        HttpResult result;
        int status;
        std::string text;
    };
    // A redirect is reported as it is and not followed. Where no whole reply arrived, the status
    // is 0 and the text empty, so the "ok" of the cut reply must not show up.
    for (const auto& [url, result, status, text] : {
             Case{listening.Url("/busy"), HttpResult::ErrorStatus, 503, "later"},
             Case{listening.Url("/moved"), HttpResult::ErrorStatus, 302},
             Case{listening.Url("/cut"), HttpResult::TransferFailed},
             Case{listening.Url("/endless"), HttpResult::TransferFailed},
             Case{"http://127.0.0.1:1/", HttpResult::TransferFailed},
             Case{"file:///etc/hosts", HttpResult::InvalidCall},
         }) {
        SCOPED_TRACE(url);
        const auto request = Finished(HttpRequest::Get(url));
        EXPECT_EQ(NameOf(request.Result()), NameOf(result));
        EXPECT_EQ(request.Status(), status);
        EXPECT_EQ(request.Text(), text);
        EXPECT_NE(request.Error(), "");
    }
}

TEST(HttpRequest, SendsNothingWhenAHeaderCouldBreakItsLine) {
    std::atomic<int> calls = 0;
    httplib::Server server;
    server.Get("/", [&](const Request&, Response&) { ++calls; });
    const Listening listening(server);

    // The suffix s keeps the zero byte inside the string, where a plain literal would end before
    // it. The last case hides the line break in the name instead of the value.
    for (const auto& header : HttpHeaders{{"id", "1\rx: y"}, {"id", "1\nx: y"}, {"id", "1\0"s}, {"x: y\r\nid", "1"}}) {
        EXPECT_EQ(Finished(HttpRequest::Get(listening.Url("/"), {header})).Result(), HttpResult::InvalidCall);
    }
    // InvalidCall alone would not prove that nothing was sent, so the server's own count is
    // checked as well.
    EXPECT_EQ(calls, 0);
}

TEST(HttpRequest, ASilentServerIsTimedOutOrCancelledAndHoldsUpNobodyElse) {
    // The first latch tells the test that the patient request is inside its handler; the second
    // keeps the handlers from answering until the end.
    std::latch reached(1), released(1);
    httplib::Server server;
    server.Get("/silent", [&](const Request& request, Response&) {
        if (request.has_param("announce")) {
            reached.count_down();
        }
        released.wait();
    });
    const Listening listening(server);
    const auto mustNotRun = [](const HttpRequest&) { ADD_FAILURE() << "A cancelled request completed"; };

    const auto patient = HttpRequest::Send({.url = listening.Url("/silent?announce=1"), .timeout = 1h}, mustNotRun);
    reached.wait();
    const auto hasty = HttpRequest::Send({.url = listening.Url("/silent"), .timeout = 20ms});
    // Polls instead of waiting for traffic to settle, because the patient request, with its
    // timeout of an hour, is still open.
    while (!hasty.IsDone()) {
        std::this_thread::sleep_for(1ms);
        MainThread::RunPosted();
    }
    EXPECT_EQ(hasty.Result(), HttpResult::TimedOut);
    EXPECT_FALSE(Traffic::WaitUntilSettled(0ms));

    // Cancelling takes effect at once, without a posted completion. The frame after it shows that
    // the callback does not run later either.
    patient.Cancel();
    EXPECT_TRUE(patient.IsDone());
    RunFrame();
    EXPECT_EQ(patient.Result(), HttpResult::Cancelled);
    // Both handlers are still blocked here. Unless they are released, the server's threads could
    // not finish and the test would hang on leaving.
    released.count_down();
}

TEST(HttpRequest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // A length of -1 makes OpenSSL measure the text up to its terminating zero, which this literal
    // has.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("127.0.0.1").data(), -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so no known
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid for an hour from now, so that expiry is not the reason for the refusal.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const Listening listening(server);

    const auto request = Finished(HttpRequest::Get(listening.Url("/", "https")));
    EXPECT_EQ(request.Result(), HttpResult::TransferFailed);
    EXPECT_THAT(request.Error(), testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace vt
