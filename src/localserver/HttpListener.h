#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace vt {

/// Answers HTTP on a loopback port, on threads of its own, for as long as it lives.
class HttpListener {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  ///< by their names in lower case
        std::string body;

        /// Empty when there is none.
        std::string Header(const std::string& name) const;
    };

    struct Reply {
        std::string body;
        int status = 200;
    };

    /// Several calls may run at once. One that throws is logged and answered with status 500.
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when the port is taken.
    HttpListener(uint16_t port, Handler handler);
    /// Waits for the handlers that are running.
    ~HttpListener();

    uint16_t Port() const { return port; }
    /// As in "http://127.0.0.1:9341".
    std::string Address() const;

private:
    std::unique_ptr<httplib::Server> server;
    uint16_t port;
    std::jthread acceptor;
};

}  // namespace vt
