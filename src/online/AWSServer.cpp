/*
 * Makes the game's calls to the service gateway: saving and loading profiles, handling reports,
 * fetching remote settings, and signing logins and payments. The methods build signed headers,
 * send a request, wait for it in a coroutine and hand on the result by co_yield, a callback or
 * both. Hosts and the signing key come from the game's settings at the time of the call. The
 * methods differ in what they do on failure: some call back with an empty text, others stay
 * silent, so callers should check the one they use.
 */
#include "online/AWSServer.h"

#include <optional>

#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/core/random/Random.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Reachability.h"

namespace vt {
namespace {

using CloudSaveResult = AWSServer::CloudSaveResult;

constexpr std::string_view kDebugPrefix = "debug_";
constexpr std::string_view kNewIdPrefix = "makeid:";
constexpr int32_t kLoadCounterLimit = 100'000;

const ServiceSettings& Services() {
    return Game::settings().Services;
}

// Must give the same hash as the gateway's Sign. Without a counter the closing underscore remains,
// as in "scan_K_" for the key K.
std::string Verification(std::string_view subject, std::string_view counter = "") {
    return Compression::Md5SumUnSafe(fmt::format("{}_{}_{}", subject, Services().GatewayKey, counter));
}

/// A debug build keeps its profiles apart from the players'.
std::string IdToSend(const std::string& id) {
    // In a debug build "42" becomes "debug_42", and an id that already has the prefix is left as
    // it is.
    return Game::isDebugBuild() && !id.starts_with(kDebugPrefix) ? std::string(kDebugPrefix) + id : id;
}

HttpHeaders ProfileHeaders(std::string operation, const std::string& id, int64_t counter, std::string googleID) {
    // A caller without a Google id gets the one stored on the device, provided that data has been
    // loaded.
    if (googleID.empty() && Game::lowImportantData) {
        googleID = Game::lowImportantData->GoogleID;
    }
    return {{"operation", std::move(operation)},
            {"id", id},
            {"verification", Verification(id, std::to_string(counter))},
            {"actioncounter", std::to_string(counter)},
            {"googleid", std::move(googleID)},
            {"deviceid", Device::Current().uniqueId},
            {"appversion", CloudKit::GetVersionDescription()}};
}

// Takes apart the possible replies: "error", "ok" for no stored profile, or the profile in Base64.
// The last two may follow a new id: "makeid:debug_7___g1___QUJD" gives cloudID "7", googleID "g1"
// and the bytes "ABC". Errors and damaged data give nullopt, whereas "ok" gives a result without
// data.
std::optional<CloudSaveResult> ReadProfileReply(const std::string& reply, const std::string& idAsSent) {
    CloudSaveResult result{.cloudID = idAsSent};
    std::string text = reply;
    if (const auto pieces = Split(reply, "___"); reply.starts_with(kNewIdPrefix) && pieces.size() >= 3) {
        result = {.cloudID = Replace(pieces[0], kNewIdPrefix, ""), .googleID = pieces[1]};
        text = pieces[2];
    }
    // Undoes IdToSend, so the rest of the game sees the id without the prefix.
    if (result.cloudID.starts_with(kDebugPrefix)) {
        result.cloudID = Replace(result.cloudID, kDebugPrefix, "");
    }

    if (text == "error") {
        Console::Info("AWS LoadProfile error");
        return std::nullopt;
    }
    if (text == "ok") {
        Console::Info("AWS LoadProfile Success but empty");
        return result;
    }

    try {
        result.data = FromBase64(text);
    } catch (const MalformedDataError& failure) {
        // A damaged profile still holds the access token, so only its start is logged.
        constexpr size_t kLoggedLetters = 40;
        Console::Error("{}\nAWS Load profile {}", failure.what(), reply.substr(0, kLoggedLetters));
        return std::nullopt;
    }
    Console::Info("AWS LoadProfile Success have data");
    return result;
}

/// A phone without a network cannot reach the gateway, which is the player's situation rather than a fault of the game
/// or the gateway, and it is logged as such. The caller's way of coping is the same either way.
template <class... Args>
void ReportFailure(fmt::format_string<Args...> format, Args&&... args) {
    const Console::Level level = Reachability::IsReachable() ? Console::Level::Error : Console::Level::Info;
    Console::Write(level, fmt::format(format, std::forward<Args>(args)...));
}

// The url, code and callback are taken by value because the coroutine still needs them after
// waiting, when the caller's own may be gone. On failure it calls back and yields with an empty
// text.
Routine ExchangeCode(std::string url, std::string code, AWSServer::TextAction finished) {
    const auto request = HttpRequest::Post(url, {}, {{"code", code}, {"verification", Verification(code)}});
    co_await request;

    const std::string reply = request.Succeeded() ? request.Text() : "";
    finished(reply);
    co_yield reply;
}

}  // namespace

std::string AWSServer::Url() {
    return Services().ProfileHost + "/";
}

std::string AWSServer::UrlReport() {
    return Services().ProfileHost + "/report";
}

std::string AWSServer::UrlCommunity() {
    return Services().ProfileHost + "/community";
}

std::string AWSServer::UrlWechatLogin() {
    return Services().WechatLoginHost + "/velotrax-wechat";
}

// Adds just a slash, so to reach the gateway's "/alipay/" the host setting has to end in
// "/alipay".
std::string AWSServer::UrlAlipaySign() {
    return Services().AlipayHost + "/";
}

std::string AWSServer::UrlWeixinSign() {
    return Services().WeixinPayHost + "/wechatpayment";
}

std::string AWSServer::UrlRemoteSettings() {
    return Services().RemoteSettingsHost + "/default/cnremoteconfig";
}

Routine AWSServer::SaveProfile(std::string profileID, int64_t actionCounter, Bytes profileData,
                               std::function<void(bool)> finished) {
    // Nothing is sent without an id. The routine yields false, and the callback is not called.
    if (profileID.empty()) {
        co_yield false;
        co_return;
    }

    const HttpHeaders headers = ProfileHeaders("put", IdToSend(profileID), actionCounter, "");
    const auto request = HttpRequest::Post(Url(), std::move(profileData), headers);
    co_await request;

    // The gateway says "ok" to a put after writing the row, so any other text counts as not
    // stored.
    const bool isStored = request.Text() == "ok";
    co_yield isStored;
    finished(isStored);
    if (!isStored) {
        ReportFailure("AWS Save profile: {}", request.Text());
    }
}

// Yields a result only if the gateway answered with something readable. An empty id, a failed
// request and an "error" reply all end without a yield, which the caller must take as a failed
// load.
Routine AWSServer::LoadProfile(std::string profileID, std::string googleID, bool strongLoad) {
    if (profileID.empty()) {
        co_return;
    }

    const std::string id = IdToSend(profileID);
    // A load has no action counter to report, so a random number fills the field. The gateway
    // checks it against the signature and does not store it for a "get".
    HttpHeaders headers = ProfileHeaders("get", id, Random::Int(0, kLoadCounterLimit), std::move(googleID));
    headers.emplace_back("strongload", strongLoad ? "1" : "0");
    const auto request = HttpRequest::Post(Url(), {}, std::move(headers));
    co_await request;

    if (!request.Succeeded()) {
        ReportFailure("AWS LoadProfile break: {}\n{}\n{}", NameOf(request.Result()), request.Text(), request.Error());
    } else if (std::optional<CloudSaveResult> result = ReadProfileReply(request.Text(), id)) {
        co_yield std::move(*result);
    }
}

// Empty as long as there is no player, which SaveProfile and LoadProfile take as nothing to do.
std::string AWSServer::GetProfileBackupID() {
    return Game::gamePlayer ? Game::gamePlayer->CloudKitID : "";
}

Routine AWSServer::ScanReports() {
    const auto request = HttpRequest::Post(UrlReport(), ToBytes(std::string_view("{}")),
                                           {{"operation", "scan"}, {"verification", Verification("scan")}});
    co_await request;
    // A failed request yields the same text the gateway uses to refuse a scan, so callers have one
    // case to handle.
    co_yield request.Succeeded() ? request.Text() : std::string("error");
}

Routine AWSServer::ResolveReport(std::string profileID, bool ban, std::function<void()> done) {
    const auto request = HttpRequest::Post(UrlReport(), ToBytes(std::string_view("{}")),
                                           {{"operation", "resolve"},
                                            {"id", profileID},
                                            {"decision", ban ? "1" : "0"},
                                            {"verification", Verification(profileID)}});
    co_await request;
    // The callback may be empty. It runs only once the gateway has confirmed the decision;
    // otherwise the routine ends without a word.
    if (request.Succeeded() && request.Text() == "ok" && done) {
        done();
    }
}

Routine AWSServer::GetRemoteSettings(TextAction finished) {
    const auto request = HttpRequest::Get(UrlRemoteSettings());
    co_await request;
    // The loader keeps what it has when the text is empty.
    finished(request.Succeeded() ? request.Text() : "");
}

Routine AWSServer::WechatLogin(std::string code, TextAction finished) {
    // Not a coroutine itself: it passes on the routine of ExchangeCode, which takes over the code
    // and the callback.
    return ExchangeCode(UrlWechatLogin(), std::move(code), std::move(finished));
}

Routine AWSServer::AlipaySign(std::string code, TextAction finished) {
    return ExchangeCode(UrlAlipaySign(), std::move(code), std::move(finished));
}

Routine AWSServer::WeixinSign(std::string action, TextAction finished, std::vector<std::string> prms) {
    HttpHeaders headers{{"action", action}};
    // The position decides the meaning: the gateway reads param0 as the amount, param1 as the
    // title and param2 as the buyer.
    for (size_t i = 0; i < prms.size(); ++i) {
        headers.emplace_back(fmt::format("param{}", i), prms[i]);
    }
    // Signs the action and the first parameter joined, such as "prepay_id6". There must be at
    // least one parameter, or at() throws std::out_of_range before anything is sent.
    headers.emplace_back("verification", Verification(action + prms.at(0)));

    const auto request = HttpRequest::Post(UrlWeixinSign(), {}, std::move(headers));
    co_await request;
    // Unlike ExchangeCode, this does not call back after a failure. The text is yielded either
    // way.
    if (request.Succeeded()) {
        finished(request.Text());
    }
    co_yield request.Text();
}

}  // namespace vt
