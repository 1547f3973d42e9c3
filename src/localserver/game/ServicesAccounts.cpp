#include <chrono>
#include <stdexcept>

#include "localserver/game/Services.h"
#include "platform/core/date/WallClock.h"

namespace vt {
namespace {

constexpr int kRefused = 0;
constexpr int kAccepted = 1;
/// Everybody on loopback lives in one province.
constexpr std::string_view kRegion = "BJ";

/// What this server keeps of a player's upload.
struct OwnData {
    std::string id;
    std::string name;
    std::string plate;
    int64_t trophies = 0;
    std::string country;
    std::string token;
    bool confirmed = false;
    bool wantsUniqueName = false;
    int64_t car = 0;
    int64_t level = 0;
    std::string setup;
};

OwnData ReadOwnData(Request& request) {
    OwnData data;
    request.Skip(3);  // the platform, the action and a zero
    data.id = request.Text();
    request.Text();  // the same id again
    data.name = request.WideText();
    data.plate = request.Text();
    data.trophies = request.Int();

    request.Text();   // the push token
    request.Skip(2);  // the language and the push switches
    data.country = request.Text();
    request.Skip(1);

    data.token = request.Text();
    data.confirmed = request.Byte() != 0;
    data.wantsUniqueName = request.Byte() != 0;
    data.car = request.Short();
    data.level = request.Short();
    data.setup = request.Text();
    return data;
}

/// A token is only on offer until the client has shown that it heard the first answer. From then on it is the
/// account's.
bool MayUseAccount(const OwnData& data, Database& database) {
    const auto owner = database.Find<std::string>("SELECT token FROM players WHERE id = ? AND confirmed", data.id);
    return !data.id.empty() && owner.value_or(data.token) == data.token;
}

bool IsNameTaken(const OwnData& data, Database& database) {
    return !database.Run("SELECT 1 FROM players WHERE name = ? COLLATE NOCASE AND id != ?", data.name, data.id).empty();
}

}  // namespace

Replies Services::UpdateOwnData(Request& request, Database& database) {
    const OwnData data = ReadOwnData(request);
    const bool accepted = request.IsSignedWith(data.token) && MayUseAccount(data, database) &&
                          !(data.wantsUniqueName && IsNameTaken(data, database));

    if (accepted) {
        // A late repeat of the first step must not undo the second.
        database.Run(
            R"(REPLACE INTO players VALUES(?1, ?2, ?3 OR EXISTS(SELECT 1 FROM players WHERE id = ?1 AND confirmed),
                                                    ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11))",
            data.id, data.token, int64_t{data.confirmed}, data.name, data.plate, data.trophies, data.country, data.car,
            data.level, data.setup, Now());
        RecordSeasonScore(data.id, data.trophies, database);
    }
    return {request.Answer(MessageKind::StatusWithStrings).Byte(accepted ? kAccepted : kRefused).Byte(0).Done()};
}

Replies Services::TellSeason(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string version = request.Text();
    const std::string player = request.Text();
    // The season is no secret, so a player that this server has never seen is told too.
    if (!database.Run("SELECT 1 FROM players WHERE id = ?", player).empty()) {
        RequireSignature(request, database, player);
    }

    const Season season = CurrentSeason();
    Reply reply = request.PlatformAnswer(MessageKind::Season);
    return {reply.Text(version).Int(season.id).Text(std::to_string(season.end)).Int(0).Done()};
}

Replies Services::TellRegion(Request& request, Database&) {
    return {request.Answer(MessageKind::Region).Text(kRegion).Done()};
}

int64_t Services::Now() {
    return WallClock::UtcNow().ToUnixSeconds();
}

Services::Season Services::CurrentSeason() {
    return SeasonAt(Now());
}

Services::Season Services::SeasonAt(int64_t unixSeconds) {
    using namespace std::chrono;

    const sys_days today = floor<days>(sys_seconds(seconds(unixSeconds)));
    const sys_days monday = today - (weekday(today) - Monday);
    // A week belongs to the year that has its Thursday.
    const sys_days thursday = monday + (Thursday - Monday);
    const year itsYear = year_month_day(thursday).year();
    const int64_t week = (thursday - sys_days(itsYear / January / 1)) / weeks(1) + 1;

    return {.id = static_cast<int>(itsYear) % 100 * 100 + week,
            .end = sys_seconds(monday + weeks(1)).time_since_epoch().count()};
}

void Services::RequireSignature(const Request& request, Database& database, const std::string& player) {
    const auto token = database.Find<std::string>("SELECT token FROM players WHERE id = ?", player);
    if (!token || !request.IsSignedWith(*token)) {
        throw std::runtime_error("Its checksum is not that of a known player");
    }
}

}  // namespace vt
