#include <fmt/format.h>

#include "localserver/game/Services.h"

// Time-trial rooms: players who join at about the same time share a room of a few, race its one track until its end,
// and keep their best run there. A room that the server does not know is answered with the id "error".

namespace vt {
namespace {

constexpr int64_t kRoomSeconds = 3600;
constexpr int64_t kJoinSeconds = 2400;  ///< a room takes newcomers while this much of it is left
constexpr int64_t kMembers = 5;
constexpr std::string_view kUnknownRoom = "error";

void CreateTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS rooms(id TEXT PRIMARY KEY, ends INTEGER);
        CREATE TABLE IF NOT EXISTS room_records(room TEXT, player TEXT, record BLOB, PRIMARY KEY(room, player));
    )");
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
    const auto count = database.Column<int64_t>("SELECT COUNT(*) FROM rooms");
    const std::string id = fmt::format("{}_{}", ends, count.empty() ? 0 : count.front() + 1);
    database.Run("INSERT INTO rooms VALUES(?, ?)", id, ends);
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
