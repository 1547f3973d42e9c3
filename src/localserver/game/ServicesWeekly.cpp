#include <chrono>
#include <optional>

#include <fmt/format.h>

#include "localserver/computer/ComputerPlayers.h"
#include "localserver/computer/ComputerRuns.h"
#include "localserver/computer/RoadIds.h"
#include "localserver/game/Services.h"
#include "platform/core/text/ParseNumber.h"

// Weekly ranking groups: every player of a tier who races a week is in one group with the others and with a few of the
// computer's, and keeps the best run of each day. A week is known by its end in Unix seconds, and closed once that
// has passed. Its id starts with that number, and ends in letters that lay each day on a road that the computer's
// players have driven; each of their runs is there from the start of its day.

namespace vt {
namespace {

constexpr int64_t kMaxDays = 16;
constexpr int64_t kMaxTier = 16;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kDaysPerWeek = 7;

void CreateTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS weekly_members(week, tier, player TEXT, name TEXT, plate TEXT,
                                                  PRIMARY KEY(week, tier, player));
        CREATE TABLE IF NOT EXISTS weekly_runs(week, tier, player TEXT, day, result REAL, length REAL, run BLOB,
                                               car BLOB, PRIMARY KEY(week, tier, player, day));
        CREATE TABLE IF NOT EXISTS weekly_ids(week PRIMARY KEY, id TEXT);
    )");
}

/// The season id of the week that ends at `end`: the year's last two digits, then the week's two.
int64_t SeasonOf(int64_t end) {
    using namespace std::chrono;
    const sys_days monday = floor<days>(sys_seconds(seconds(end))) - weeks(1);
    const sys_days thursday = monday + (Thursday - Monday);
    const year itsYear = year_month_day(thursday).year();
    const int64_t week = (thursday - sys_days(itsYear / January / 1)) / weeks(1) + 1;
    return static_cast<int>(itsYear) % 100 * 100 + week;
}

struct Run {
    float result = 0;
    float length = 0;
    Bytes run;
    Bytes car;
};

/// Keeps the run if it is the player's first of the day or better than the one kept. Senseless times are dropped.
void KeepBest(Database& database, int64_t week, int64_t tier, const std::string& player, int64_t day, const Run& run) {
    if (!(run.result > 0) || !(run.result < 1e6f)) {
        return;
    }
    database.Run(R"(
        INSERT INTO weekly_runs VALUES(?, ?, ?, ?, ?, ?, ?, ?)
        ON CONFLICT DO UPDATE SET result = excluded.result, length = excluded.length, run = excluded.run,
                                  car = excluded.car
        WHERE excluded.result < weekly_runs.result)",
                 week, tier, player, day, static_cast<double>(run.result), static_cast<double>(run.length), run.run,
                 run.car);
}

/// Steering an id takes a while, so each week's is kept.
std::string IdOf(Database& database, int64_t week) {
    if (std::optional<std::string> kept =
            database.Find<std::string>("SELECT id FROM weekly_ids WHERE week = ?", week)) {
        return *kept;
    }
    const std::string id = RoadIds::Steer(fmt::format("{}_", week), ComputerRuns::kWeekRoad);
    database.Run("INSERT OR IGNORE INTO weekly_ids VALUES(?, ?)", week, id);
    return id;
}

/// The end of the week that an id names: the number before its letters.
int64_t WeekOf(std::string_view id) {
    return ParseNumber<int64_t>(id.substr(0, id.find('_'))).value_or(0);
}

/// Seats the computer's players in the group, with the runs of each day that has begun.
void SeatComputerRacers(Database& database, int64_t week, int64_t tier, int64_t now) {
    const std::span<const std::vector<ComputerRun>> days = ComputerRuns::Served().OfWeek(SeasonOf(week));
    const int64_t today = (now - (week - kDaysPerWeek * kSecondsPerDay)) / kSecondsPerDay;
    for (int64_t day = 0; day < std::ssize(days) && day <= today; ++day) {
        for (const ComputerRun& run : days[day]) {
            const ComputerPlayer& player = ComputerPlayer::All()[run.player];
            const std::string id = ComputerPlayer::IdOf(run.player);
            database.Run("INSERT OR IGNORE INTO weekly_members VALUES(?, ?, ?, ?, ?)", week, tier, id, player.name,
                         player.plate);
            database.Run("INSERT OR IGNORE INTO weekly_runs VALUES(?, ?, ?, ?, ?, ?, ?, ?)", week, tier, id, day,
                         static_cast<double>(run.result), static_cast<double>(run.length), run.run, run.car);
        }
    }
}

void WriteGroup(Database& database, int64_t week, int64_t tier, Reply& reply) {
    const auto members = database.Rows<std::string, std::string, std::string>(
        "SELECT player, name, plate FROM weekly_members WHERE week = ? AND tier = ? ORDER BY rowid", week, tier);
    reply.Byte(static_cast<int64_t>(members.size()));
    for (const auto& [player, name, plate] : members) {
        reply.Text(player).WideText(name).Text(plate);
    }

    const auto lastDay = database.Column<int64_t>(
        "SELECT COALESCE(MAX(day) + 1, 0) FROM weekly_runs WHERE week = ? AND tier = ?", week, tier);
    const int64_t days = lastDay.empty() ? 0 : lastDay.front();
    reply.Byte(days);
    for (int64_t day = 0; day < days; ++day) {
        const auto runs = database.Rows<std::string, double, double, Bytes, Bytes>(
            "SELECT player, result, length, run, car FROM weekly_runs WHERE week = ? AND tier = ? AND day = ? "
            "ORDER BY result",
            week, tier, day);
        reply.Byte(static_cast<int64_t>(runs.size()));
        for (const auto& [player, result, length, run, car] : runs) {
            reply.Text(player).Float(static_cast<float>(result)).Float(static_cast<float>(length));
            reply.Block(run).Block(car);
        }
    }
}

}  // namespace

void Services::PrepareWeeklyRanking(Database& database) {
    CreateTables(database);
    ComputerRuns::Served();
    IdOf(database, CurrentSeason().end);
}

Replies Services::EnterWeeklyRanking(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string version = request.Text();
    const int64_t named = WeekOf(request.Text());
    const int64_t week = named > 0 ? named : CurrentSeason().end;
    const int64_t tier = std::min(request.Byte(), kMaxTier);
    const std::string player = request.Text();
    const std::string name = request.WideText();
    const std::string plate = request.Text();
    RequireSignature(request, database, player);
    CreateTables(database);

    const bool isOver = Now() > week;
    if (!isOver) {
        SeatComputerRacers(database, week, tier, Now());
        database.Run(
            "INSERT INTO weekly_members VALUES(?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET name = excluded.name, "
            "plate = excluded.plate",
            week, tier, player, name, plate);
        if (request.Byte() != 0) {
            const int64_t day = request.Byte();
            Run run{.result = request.Float(), .length = request.Float()};
            run.run = request.Block();
            run.car = request.Block();
            if (day < kMaxDays) {
                KeepBest(database, week, tier, player, day, run);
            }
        }
    }

    Reply reply = request.PlatformAnswer(MessageKind::WeeklyRanking);
    reply.Text(version)
        .Text(IdOf(database, week))
        .Text(std::to_string(week))
        .Byte(tier)
        .Int(SeasonOf(week))
        .Byte(isOver);
    WriteGroup(database, week, tier, reply);
    return {reply.Done()};
}

}  // namespace vt
