/*
 * Answers the game's HTTP calls from one SQLite database and a folder of documents: Answer picks a
 * method by the request's path, and that method builds the reply. Signed requests carry an MD5
 * over a text, the shared key and a suffix, which IsVerified computes anew and compares. Profiles,
 * reports, orders and staff messages stay in the database between calls, so a report put by one
 * request shows up in a later scan. Refusals carry the text "error".
 */
#include "localserver/gateway/Gateway.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "platform/core/codec/Md5.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonNode.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/ParseNumber.h"

namespace vt {
namespace {

// Most inserts below name no columns and fill them by position, so the order here must match
// theirs. As an INTEGER PRIMARY KEY, an order's number is assigned by SQLite when the insert
// leaves it out.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS profiles (id PRIMARY KEY, actionCounter, device, appVersion, document);
    CREATE TABLE IF NOT EXISTS reports (player, name, setup, livery);
    CREATE TABLE IF NOT EXISTS censored (player PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS orders (number INTEGER PRIMARY KEY, yuan, title, buyer);
    CREATE TABLE IF NOT EXISTS staffMessages (channel, text);
)";

constexpr std::string_view kStaffPath = "/staff/";
constexpr int64_t kReportsToCensor = 3;
constexpr size_t kLoginIdDigits = 16;

const HttpListener::Reply kOk{"ok"};
// Sets no status of its own, so a client has to look at the text to see the refusal.
const HttpListener::Reply kError{"error"};
const HttpListener::Reply kBadRequest{"error", 400};
const HttpListener::Reply kForbidden{"error", 403};
const HttpListener::Reply kNotFound{"error", 404};
const HttpListener::Reply kUnavailable{"error", 503};

}  // namespace

// The listener's handler uses the database, the key and the documents, so these have to be ready
// before it is built.
Gateway::Gateway(const Options& options)
    : documents(options.documents),
      key(options.key),
      database(options.database, kSchema),
      listener(options.port, std::bind_front(&Gateway::Answer, this)) {}

std::vector<std::string> Gateway::StaffMessages(const std::string& channel) {
    return database.Column<std::string>("SELECT text FROM staffMessages WHERE channel = ? ORDER BY rowid", channel);
}

Gateway::Reply Gateway::Answer(const Request& request) {
    // Comes before the refusal, so with both switched on a request waits first and is then
    // refused.
    std::this_thread::sleep_for(delay.load());
    if (isRefusing) {
        return kUnavailable;
    }

    const std::string& path = request.path;
    // Paths are compared whole, with their closing slash where there is one. Only the staff's path
    // is a prefix, as the channel follows it.
    if (path == "/") {
        return Profile(request);
    }
    if (path == "/report") {
        return Report(request);
    }
    if (path == "/community") {
        return Document("community.json");
    }
    if (path == "/default/cnremoteconfig") {
        return Document("remote-settings.json");
    }
    if (path == "/velotrax-wechat") {
        return WechatLogin(request);
    }
    if (path == "/alipay/") {
        return SignAlipayOrder(request);
    }
    if (path == "/wechatpayment") {
        return SignWeixinOrder(request);
    }
    return path.starts_with(kStaffPath) ? PostToStaff(request) : kNotFound;
}

Gateway::Reply Gateway::Profile(const Request& request) {
    const std::string id = request.Header("id");
    const std::string counter = request.Header("actioncounter");
    if (!IsVerified(request, id, counter)) {
        return kError;
    }

    const std::string operation = request.Header("operation");
    if (operation == "get") {
        const auto stored = database.Find<Bytes>("SELECT document FROM profiles WHERE id = ?", id);
        // An unknown id gets "ok" and not an error, which lets the client tell a player without a
        // profile from a failed load.
        return stored ? Reply{ToBase64(*stored)} : kOk;
    }
    if (operation != "put" || request.body.empty()) {
        return kError;
    }

    // The id is the primary key, so a later put replaces the row instead of adding one. A counter
    // that is not a number is stored as 0.
    database.Run("REPLACE INTO profiles VALUES (?, ?, ?, ?, ?)", id, ParseNumber<int64_t>(counter).value_or(0),
                 request.Header("deviceid"), request.Header("appversion"), ToBytes(request.body));
    return kOk;
}

Gateway::Reply Gateway::Report(const Request& request) {
    const std::string operation = request.Header("operation");
    if (operation == "censored") {
        // UNION drops duplicates: a player with three reports who is also in the censored table is
        // listed once.
        const char* query =
            "SELECT player FROM reports GROUP BY player HAVING count(*) >= ? UNION SELECT player FROM censored";
        return {Json::Write(database.Column<std::string>(query, kReportsToCensor))};
    }
    if (operation == "scan") {
        return IsVerified(request, "scan") ? ListReports() : kError;
    }
    if (operation == "resolve") {
        // Here the signature covers the player's id, while a scan signs the fixed word "scan".
        return IsVerified(request, request.Header("id")) ? ResolveReport(request) : kError;
    }
    if (operation != "put" || request.Header("id").empty()) {
        return kError;
    }

    database.Run("INSERT INTO reports VALUES (?, ?, ?, ?)", request.Header("id"), request.Header("name"),
                 request.Header("uad"), ToBytes(request.body));
    return kOk;
}

// Players come in the order of their latest report, the most recent last. With no reports the
// answer is {"Items":[]}.
Gateway::Reply Gateway::ListReports() {
    // One entry a reported player, with what the latest report showed of them.
    const auto rows = database.Rows<std::string, std::string, std::string, Bytes, int64_t>(
        "SELECT player, name, setup, livery, count(*) FROM reports GROUP BY player ORDER BY max(rowid)");
    std::string items;
    for (const auto& [player, name, setup, livery, count] : rows) {
        std::string plainName = name;
        try {
            plainName = ToText(FromBase64(name));
        } catch (const MalformedDataError&) {
            // A report from an older client carries the name as it is.
        }
        // The doubled braces are how fmt writes a single one. The leading comma is left out for
        // the first item.
        items += fmt::format(R"({}{{"userid":{},"user_name":{},"uad":{},"livery":{},"cnt":{}}})",
                             items.empty() ? "" : ",", Json::Write(player), Json::Write(plainName), Json::Write(setup),
                             Json::Write(ToBase64(livery)), count);
    }
    return {fmt::format(R"({{"Items":[{}]}})", items)};
}

Gateway::Reply Gateway::ResolveReport(const Request& request) {
    const std::string player = request.Header("id");
    if (request.Header("decision") == "1") {
        // Written before the reports go, so the censored list does not lose the player between the
        // two statements. Banning someone twice changes nothing.
        database.Run("INSERT OR IGNORE INTO censored VALUES (?)", player);
    }
    // Happens with either decision. A player who was let off starts again from zero reports, while
    // a ban lasts because it has its own table.
    database.Run("DELETE FROM reports WHERE player = ?", player);
    return kOk;
}

Gateway::Reply Gateway::Document(std::string_view name) const {
    std::ifstream file(documents / name, std::ios::binary);
    return file ? Reply{std::string(std::istreambuf_iterator(file), {})} : kNotFound;
}

// The same code gives the same login id: the first 16 hex digits of its MD5 and ".wx", 19
// characters together.
Gateway::Reply Gateway::WechatLogin(const Request& request) const {
    const std::string code = request.Header("code");
    return IsVerified(request, code) ? Reply{Md5Hex(AsBytes(code)).substr(0, kLoginIdDigits) + ".wx"} : kError;
}

Gateway::Reply Gateway::SignAlipayOrder(const Request& request) const {
    const std::string order = request.Header("code");
    return IsVerified(request, order) ? Reply{order + "&sign=" + Sign(order, "alipay")} : kForbidden;
}

Gateway::Reply Gateway::SignWeixinOrder(const Request& request) {
    const std::string action = request.Header("action");
    const std::string yuan = request.Header("param0");
    // The signed text is the action and the amount with nothing between them: "prepay_id6" for 6
    // yuan. The client must join them the same way.
    if (action != "prepay_id" || !IsVerified(request, action + yuan)) {
        return kForbidden;
    }

    // RETURNING hands back the number SQLite has just given the row, so no second query is needed
    // and another thread's order cannot be mistaken for this one.
    const auto placed =
        database.Find<int64_t>("INSERT INTO orders (yuan, title, buyer) VALUES (?, ?, ?) RETURNING number", yuan,
                               request.Header("param1"), request.Header("param2"));
    const std::string number = std::to_string(placed.value());
    // The order's number serves as both prepayid and otn, and its MD5 as the noncestr.
    return {fmt::format(R"({{"appid":"local","partnerid":"local","prepayid":"{0}","package":"local","noncestr":"{1}",)"
                        R"("timestamp":"{2}","paySign":"{3}","otn":"{0}"}})",
                        number, Md5Hex(AsBytes(number)), WallClock::UtcNow().ToUnixSeconds(), Sign(number, "weixin"))};
}

// The channel is what follows the prefix: "/staff/news" stores under "news". Broken JSON and a
// missing "text" both give a 400.
Gateway::Reply Gateway::PostToStaff(const Request& request) {
    try {
        const JsonNode message = JsonNode::Parse(request.body);
        const JsonNode* text = message.Find("text");
        if (text == nullptr) {
            return kBadRequest;
        }
        database.Run("INSERT INTO staffMessages VALUES (?, ?)", request.path.substr(kStaffPath.size()), text->text);
        return kOk;
    } catch (const MalformedDataError&) {
        return kBadRequest;
    }
}

// Both underscores stay when the suffix is empty: "scan" with the key K is hashed as "scan_K_".
// The client's Verification builds the same string, so a change here needs one there.
std::string Gateway::Sign(std::string_view text, std::string_view suffix) const {
    return Md5Hex(AsBytes(fmt::format("{}_{}_{}", text, key, suffix)));
}

bool Gateway::IsVerified(const Request& request, std::string_view subject, std::string_view counter) const {
    // An empty subject fails whatever the signature, which also turns away requests that lack the
    // header it is read from.
    return !subject.empty() && request.Header("verification") == Sign(subject, counter);
}

}  // namespace vt
