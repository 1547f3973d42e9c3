/*
 * Runs the local servers as a program until SIGINT or SIGTERM. Serve parses the arguments, blocks
 * the stop signals, starts the servers and sets their faults. The main thread then waits for a
 * signal, and between waits delivers the datagrams that are held back. Exceptions end in main, as
 * a line on stderr and a failing exit code.
 */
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
    // Blocked signals stay pending instead of ending the process, so that sigtimedwait can collect
    // them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void AddDatagramOptions(CLI::App& app, Faults& faults) {
    const CLI::Range share(0.0, 1.0);
    app.add_option("--loss", faults.loss, "Share of the datagrams to drop")->check(share);
    app.add_option("--repeat", faults.repeat, "Share of the datagrams to deliver twice")->check(share);
    app.add_option("--reorder", faults.reorder, "Share of the datagrams to let later ones overtake")->check(share);
    app.add_flag("--refuse-udp", faults.refuseUdp, "Ignore every datagram");
}

void RunUntilStopped(GameServer& game, const sigset_t& stopSignals, bool holdsDatagrams) {
    constexpr timespec kDeliveryInterval{.tv_nsec = 5'000'000};
    // A timeout gives -1, and so does an interrupted wait; both lead to a delivery. With the
    // interval of 5 ms, a held datagram leaves up to about 5 ms late. Without one, the thread
    // sleeps until a signal comes.
    while (sigtimedwait(&stopSignals, nullptr, holdsDatagrams ? &kDeliveryInterval : nullptr) < 0) {
        game.DeliverHeld();
    }
}

int Serve(int argc, char** argv) {
    // Reads the default key from the settings file before the arguments are parsed; --gateway-key
    // then replaces it.
    LocalServer::Options options{.usesStandardPorts = true};
    bool takesFreePorts = false;
    bool isRefusing = false;
    int delayMilliseconds = 0;
    Faults faults;

    CLI::App app("The game's servers, on loopback. Clients join with --server 127.0.0.1.", "velotrax-server");
    app.add_option("--data-dir", options.folder, "Where the server keeps its state")->type_name("DIR")->required();
    app.add_option("--gateway-key", options.gatewayKey, "In place of the key in the game's settings");
    app.add_flag("--free-ports", takesFreePorts, "Take free ports, so that servers of other folders may run beside it");
    app.add_flag("--refuse", isRefusing, "Refuse every request");
    app.add_option("--delay", delayMilliseconds, "Answer this much later")->type_name("MS");
    AddDatagramOptions(app, faults);
    CLI11_PARSE(app, argc, argv);

    options.usesStandardPorts = !takesFreePorts;
    // The cast comes before the division, so 250 ms gives 0.25 rather than 0.
    faults.delaySeconds = static_cast<float>(delayMilliseconds) / 1000;
    // Keeps --refuse-udp in force without --refuse, while --refuse covers both datagrams and HTTP.
    faults.refuseUdp |= isRefusing;
    faults.refuseHttp = isRefusing;

    const sigset_t stopSignals = HoldBackStopSignals();
    LocalServer server(options);
    server.game.SetFaults(faults);
    server.gateway.isRefusing = isRefusing;
    server.gateway.delay = std::chrono::milliseconds(delayMilliseconds);
    const GameServer::Ports ports = server.game.BoundPorts();
    fmt::print("Serving on 127.0.0.1, ports {},{},{}. Ctrl+C stops.\n", ports.discovery, ports.http,
               server.gateway.Port());
    // Output to a pipe is buffered, so a program that waits for the ports would not see them yet.
    std::fflush(stdout);

    RunUntilStopped(server.game, stopSignals, faults.delaySeconds > 0 || faults.reorder > 0);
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
