#include <fmt/format.h>

#include "localserver/computer/ComputerPlayers.h"
#include "localserver/computer/ComputerRuns.h"
#include "localserver/computer/RoadIds.h"
#include "localserver/game/Services.h"

// Time-trial rooms: players who join at about the same time share a room of a few, race its one track until its end,
// and keep their best run there. Each room starts with a few of the computer's players, whose runs were driven on its
// road. A room that the server does not know is answered with the id "error".

namespace vt {
namespace {

constexpr int64_t kRoomSeconds = 3600;
constexpr int64_t kJoinSeconds = 2400;  ///< a room takes newcomers while this much of it is left
constexpr int64_t kMembers = 5;         ///< the computer's players count
constexpr int64_t kComputerMembers = 3;
constexpr std::string_view kUnknownRoom = "error";

void CreateTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS rooms(id TEXT PRIMARY KEY, ends INTEGER);
        CREATE TABLE IF NOT EXISTS room_records(room TEXT, player TEXT, record BLOB, PRIMARY KEY(room, player));
    )");
}

/// Some of the runs on the room's road, others in the next room.
void SeatComputerRacers(Database& database, const std::string& room, std::string_view road, int64_t number) {
    const std::span<const ComputerRun> runs = ComputerRuns::Served().OnRoomRoad(road);
    for (int64_t seat = 0; seat < std::min<int64_t>(kComputerMembers, std::ssize(runs)); ++seat) {
        const ComputerRun& run = runs[(number + seat) % std::ssize(runs)];
        database.Run("INSERT OR IGNORE INTO room_records VALUES(?, ?, ?)", room, ComputerPlayer::IdOf(run.player),
                     run.record);
    }
}

/// The id of a room that takes the player, which may be a new one.
std::string RoomToJoin(Database& database, const std::string& player, int64_t now) {
    const auto open = database.Column<std::string>(R"(
        SELECT id FROM rooms WHERE ends - ? > ?
        AND (SELECT COUNT(*) FROM room_records WHERE room = rooms.id) < ?
        AND NOT EXISTS (SELECT 1 FROM room_records WHERE room = rooms.id AND player = ?)
        ORDER BY ends LIMIT 1)",
                                                   now, kJoinSeconds, kMembers, player);
    if (!open.empty()) {
        return open.front();
    }

    const int64_t ends = now + kRoomSeconds;
    const int64_t number = database.Find<int64_t>("SELECT COUNT(*) FROM rooms").value_or(0) + 1;
    const std::string_view road = ComputerRuns::kRoomRoads[number % std::ssize(ComputerRuns::kRoomRoads)];
    const std::string id = RoadIds::Steer(fmt::format("{}_{}_", ends, number), road);
    database.Run("INSERT INTO rooms VALUES(?, ?)", id, ends);
    SeatComputerRacers(database, id, road, number);
    return id;
}

}  // namespace

Replies Services::EnterTimeTrial(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string version = request.Text();
    std::string id = request.Text();
    request.Text();   // a place for the end time
    request.Skip(1);  // the league
    const int64_t records = request.Byte();
    const std::string player = request.Text();
    const Bytes record = records > 0 ? request.Block() : Bytes();
    RequireSignature(request, database, player);
    CreateTables(database);

    const int64_t now = Now();
    if (id.empty()) {
        id = RoomToJoin(database, player, now);
    }
    const auto ends = database.Column<int64_t>("SELECT ends FROM rooms WHERE id = ?", id);
    Reply reply = request.PlatformAnswer(MessageKind::TimeTrial);
    if (ends.empty()) {
        return {reply.Text(version).Text(kUnknownRoom).Text("0").Byte(1).Byte(0).Done()};
    }

    const bool isOver = now > ends.front();
    if (!isOver && !record.empty()) {
        database.Run("REPLACE INTO room_records VALUES(?, ?, ?)", id, player, record);
    }

    const auto members =
        database.Rows<std::string, Bytes>("SELECT player, record FROM room_records WHERE room = ? ORDER BY rowid", id);
    reply.Text(version).Text(id).Text(std::to_string(ends.front())).Byte(isOver).Byte(std::ssize(members));
    for (const auto& [member, kept] : members) {
        reply.Text(member).Block(kept);
    }
    return {reply.Done()};
}

}  // namespace vt
