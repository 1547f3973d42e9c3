#include <csignal>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "localserver/LocalServer.h"

namespace vt {
namespace {

/// Comes before any thread is started, so that each of them leaves these signals to the main one.
sigset_t HoldBackStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(int argc, char** argv) {
    LocalServer::Options options{.usesStandardPorts = true};
    bool isRefusing = false;
    int delayMilliseconds = 0;

    CLI::App app("The game's servers, on loopback. Clients join with --server 127.0.0.1.", "velotrax-server");
    app.add_option("--data-dir", options.folder, "Where the server keeps its state")->type_name("DIR")->required();
    app.add_option("--gateway-key", options.gatewayKey, "In place of the key in the game's settings");
    app.add_flag("--refuse", isRefusing, "Refuse every request");
    app.add_option("--delay", delayMilliseconds, "Answer this much later")->type_name("MS");
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = HoldBackStopSignals();
    LocalServer server(options);
    server.gateway.isRefusing = isRefusing;
    server.gateway.delay = std::chrono::milliseconds(delayMilliseconds);
    fmt::print("Serving on 127.0.0.1. Ctrl+C stops.\n");
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    try {
        return vt::Serve(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
