/*
 * Serves GET and POST requests on a loopback port by passing them to one handler. The constructor
 * binds the port on the caller's thread, then lets the acceptor thread listen, and returns once
 * the server runs. A pool of workers calls Answer, which turns the library's request into a
 * Request and an exception into a reply with status 500. Destruction stops the server, then joins
 * the acceptor.
 */
#include "localserver/HttpListener.h"

#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/core/log/Console.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kWorkers = 4;
constexpr size_t kMaxBodyBytes = 16 << 20;
constexpr int kServerError = 500;

void Configure(httplib::Server& server) {
    // The library takes ownership of the pool. Four workers mean that at most four handlers run at
    // once.
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kMaxBodyBytes);
    // An idle connection would hold a worker, and hold up the server's end.
    server.set_keep_alive_max_count(1);
    // The library's own choice lets two servers share a port without either noticing.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        // Lets a restarted server take its port again while old connections are still timing out.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

HttpListener::Reply Answer(const HttpListener::Handler& handler, const httplib::Request& received) {
    HttpListener::Request request{.method = received.method, .path = received.path, .body = received.body};
    for (const auto& [name, value] : received.headers) {
        // When a header is repeated, emplace keeps the first value it meets and drops the others.
        request.headers.emplace(ToLower(name), value);
    }

    try {
        return handler(request);
    } catch (const std::exception& error) {
        Console::Error("The local server could not answer {}: {}", request.path, error.what());
        return {.status = kServerError};
    }
}

uint16_t Bind(httplib::Server& server, uint16_t port) {
    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) {
        throw std::runtime_error(fmt::format("Port {} is taken. Is another server running?", port));
    }
    return static_cast<uint16_t>(bound);
}

}  // namespace

std::string HttpListener::Request::Header(const std::string& name) const {
    const auto header = headers.find(name);
    return header != headers.end() ? header->second : "";
}

HttpListener::HttpListener(uint16_t wantedPort, Handler handler) : server(std::make_unique<httplib::Server>()) {
    const auto respond = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Answer(handler, request);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    };

    Configure(*server);
    server->Get(".*", respond);
    server->Post(".*", respond);
    // Binding before the thread starts lets a taken port throw to the caller, and gives Port() the
    // number actually bound when port 0 was wanted.
    port = Bind(*server, wantedPort);

    acceptor = std::jthread([this] { server->listen_after_bind(); });
    // A server that is told to stop before it has begun would never end.
    while (!server->is_running()) {
        std::this_thread::yield();
    }
}

HttpListener::~HttpListener() {
    // Makes listen_after_bind return. The acceptor is declared last, so it is joined before the
    // server it uses is destroyed.
    server->stop();
}

std::string HttpListener::Address() const {
    return fmt::format("http://{}:{}", kLoopback, port);
}

}  // namespace vt
