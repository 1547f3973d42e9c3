/*
 * Carries messages over HTTP, one request at a time. HTTPRequest starts RunHTTPRequest, which
 * posts the data, waits in AwaitHTTPReply and passes the body to ProcessHTTPReply to be cut into
 * messages and processed. IsHTTPSending judges from a flag, the time of sending and a frame stamp,
 * all static, so the routines wait through NextFrameInFlight to keep the stamp fresh. Cancelling
 * only sets flags, which the routine acts on when it next runs.
 */
#include <algorithm>
#include <cstdlib>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "online/network/MVNetwork.h"
#include "platform/core/codec/ByteReader.h"
#include "platform/core/random/Random.h"
#include "platform/core/text/UrlEscape.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

/// A request whose routine has not run for this long has been stopped.
constexpr int kAbandonedAfterFrames = 5;

// A five-digit draw in the address keeps caches out of the way.
constexpr int32_t kLowestDraw = 10'000;
constexpr int32_t kDrawLimit = 100'000;

/// Ends the transfer together with the routine that waits for it.
struct OwnedRequest {
    HttpRequest request;

    ~OwnedRequest() { request.Cancel(); }
};

// A body starts with a 16-bit count and that many lengths, and the messages follow. Two messages
// with 32-bit lengths thus have a table of 2 + 2 * 4 = 10 bytes.
template <class Length>
std::vector<size_t> ReadLengths(ByteReader& reader) {
    std::vector<size_t> lengths(reader.CheckCount(reader.Read<uint16_t>(), sizeof(Length)));
    for (size_t& length : lengths) {
        length = reader.Read<Length>();
    }
    return lengths;
}

void AppendNarrowForm(ByteView body, std::vector<Bytes>& messages) {
    ByteReader reader(body);
    for (const size_t length : ReadLengths<uint16_t>(reader)) {
        // A length beyond the end is cut to what remains, so the last message may come out short
        // and later ones empty.
        messages.push_back(reader.ReadBytes(std::min(length, reader.Remaining())));
    }
}

}  // namespace

bool MVNetwork::IsHTTPSending() {
    // A routine that is stopped midway never clears the flag, so the stamp's age frees the slot:
    // stamped in frame 100, a request counts as alive up to frame 104.
    return IsHTTPSendingValue && Time::RealNow() - LastHTTPSending < GameMessage::HTTPTimeout &&
           std::abs(Time::Frame() - lastHTTPFrameCount) < kAbandonedAfterFrames;
}

std::optional<std::string> MVNetwork::GetHTTPServerAddress(const std::string& address, int32_t port) {
    // As path segments these two mean the current and the parent directory, and escaping leaves
    // dots as they are.
    if (address == "." || address == "..") {
        return std::nullopt;
    }

    const GameSettings& settings = Game::settings();
    const std::string& gateway =
        settings.CNVersion ? settings.HTTPServerAddressIAPDisabled : settings.HTTPServerAddress;
    return fmt::format("{}/{}/{}", gateway, UrlEscape(address), port + 1);
}

std::vector<Bytes> MVNetwork::ReadHTTPReply(ByteView body) {
    std::vector<Bytes> replies;
    ByteReader reader(body);
    for (const size_t length : ReadLengths<uint32_t>(reader)) {
        // Nothing marks a body whose lengths have 16 bits, except that they make no sense as 32.
        if (length > reader.Remaining()) {
            AppendNarrowForm(body, replies);
            break;
        }
        replies.push_back(reader.ReadBytes(length));
    }
    return replies;
}

void MVNetwork::HTTPRequest(const GameMessage::Ptr& gm, const Host& host) {
    // Restart stops the routine before Close sets this flag, so nobody is left to clear it. Still
    // set, it would end the new request at once.
    cancellingHTTP = false;
    if (IsHTTPSending()) {
        return;
    }

    const std::optional<std::string> address = GetHTTPServerAddress(host.name, host.port);
    if (!address) {
        Console::Error("HTTPREQ ERROR {} The server's address is not usable", EnumName(gm->GetOwnType()));
        return;
    }
    // The draw follows the id directly: id 7 and draw 12345 give c=712345.
    StartRoutine(RunHTTPRequest(
        gm, fmt::format("{}?c={}{}", *address, gm->MessageWeakId, Random::Int(kLowestDraw, kDrawLimit))));
}

Routine MVNetwork::RunHTTPRequest(GameMessage::Ptr gm, std::string url) {
    // In flight from here, so that the next message of the same walk waits.
    lastHTTPFrameCount = Time::Frame();
    IsHTTPSendingValue = true;
    LastHTTPSending = Time::RealNow();

    const std::string typeName = EnumName(gm->GetOwnType());
    Console::Info("HTTPREQ START NORMAL {} {} {}", typeName, url, Time::RealNow());
    const OwnedRequest sent{HttpRequest::Post(url, gm->Data, {{"ver", "1"}})};
    co_await AwaitHTTPReply(sent.request, typeName);

    // CancelHTTPRequest has already cleared the in-flight flag, so the routine can simply end. The
    // message keeps its priority, unlike after an error.
    if (std::exchange(cancellingHTTP, false)) {
        co_return;
    }

    if (sent.request.Succeeded()) {
        Console::Info("HTTPREQ SUCCESS {}", typeName);
        co_await ProcessHTTPReply(sent.request.Body());
    } else {
        Console::Error("HTTPREQ ERROR {} {}", typeName, sent.request.Error());
        // Other messages get their turn, and none of them hammers the server.
        --gm->Priority;
        // Counted from the sending, not from the failure. With a timeout of 10 s, a request that
        // fails after 1 s holds the slot for 4 s more, and one that fails after 6 s does not wait
        // here.
        while (Time::RealNow() - LastHTTPSending < GameMessage::Timeout() / 2) {
            co_await NextFrameInFlight();
        }
    }

    co_await NextFrameInFlight();
    IsHTTPSendingValue = false;
}

Routine MVNetwork::AwaitHTTPReply(HttpRequest request, std::string typeName) {
    std::pair<float, float> reported;
    while (!request.IsDone() && !cancellingHTTP) {
        co_await NextFrameInFlight();

        const std::pair progress(request.UploadProgress(), request.DownloadProgress());
        if (std::exchange(reported, progress) != progress) {
            Console::Info("HTTPREQ PROGRESS {} {} {}", typeName, progress.first, progress.second);
        }
        // The stamp was renewed just one frame ago, so it is the time limit that runs out here.
        if (!request.IsDone() && !IsHTTPSending()) {
            Console::Info("HTTPREQ TIMEOUT {}", typeName);
            CancelHTTPRequest();
        }
    }
}

Routine MVNetwork::ProcessHTTPReply(Bytes body) {
    std::vector<Routine> replies;
    try {
        // The whole body is cut up before any message is processed, so a malformed one yields no
        // messages at all.
        for (Bytes& reply : ReadHTTPReply(body)) {
            replies.push_back(ProcessMessage(std::move(reply)));
        }
    } catch (const MalformedDataError& error) {
        Console::Error("Cannot read the server's reply: {}", error.what());
    }

    // Stepped by hand, not awaited, so that each frame renews the stamp. Otherwise processing that
    // takes 5 frames would look abandoned, and a second request could start beside it.
    for (Routine all = LHelp::ForParallel(std::move(replies)); all.Step();) {
        co_await NextFrameInFlight();
    }
}

Wait MVNetwork::NextFrameInFlight() {
    lastHTTPFrameCount = Time::Frame();
    return NextFrame();
}

void MVNetwork::CancelHTTPRequest() {
    cancellingHTTP = true;
    IsHTTPSendingValue = false;
}

}  // namespace vt
