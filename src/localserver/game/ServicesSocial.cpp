/*
 * Serves friendships, player descriptions and room chat from the database. A friend action adds or
 * removes a friendship in both directions, or else describes one player, while the friend list
 * goes out as numbered parts, one player each. The server numbers chat lines per room, and posting
 * and listing share ChatLines, which looks no further back than the room's latest fifty ids.
 * ChatReaderOf takes only the room and player from a raw chat message and leaves the database
 * alone.
 */
#include <algorithm>

#include "localserver/game/Services.h"

namespace vt {
namespace {

constexpr int64_t kAddFriend = 1;
constexpr int64_t kRemoveFriend = 2;

/// Part numbers have one byte.
constexpr int64_t kMaxFriends = 255;
constexpr int64_t kChatLinesKept = 50;

std::vector<std::string> FriendsOf(const std::string& player, Database& database) {
    return database.Column<std::string>("SELECT friend FROM friends WHERE player = ? ORDER BY rowid LIMIT ?", player,
                                        kMaxFriends);
}

/// A player who is not known is described by empty fields.
Bytes DescribePlayer(Reply reply, const std::string& asker, const std::string& other, Database& database) {
    auto rows = database.Rows<std::string, std::string, int64_t, int64_t>(
        "SELECT name, plate, trophies, active FROM players WHERE id = ?", other);
    // An unknown id gives no row, so this adds one of empty texts and zeros. That keeps front()
    // valid, and the last field then goes out as "0".
    rows.resize(1);

    const auto& [name, plate, trophies, active] = rows.front();
    return reply.Text(asker).Text(other).WideText(name).Text(plate).Int(trophies).Text(std::to_string(active)).Done();
}

bool Befriend(const std::string& player, const std::string& other, Database& database) {
    if (player == other || database.Run("SELECT 1 FROM players WHERE id = ?", other).empty()) {
        return false;
    }
    // The numbered parameters store both directions in one statement, so FriendsOf finds the
    // friendship from either side. A row that conflicts with a stored one is skipped, and the
    // result is still true.
    database.Run("INSERT OR IGNORE INTO friends VALUES(?1, ?2), (?2, ?1)", player, other);
    return true;
}

int64_t LastChatId(const std::string& room, Database& database) {
    // Without GROUP BY, max() yields one row even for a room that has no lines; the dereference
    // relies on that.
    return *database.Find<int64_t>("SELECT max(id) FROM chat WHERE room = ?", room);
}

/// The room's lines with these ids, or all of its latest when none is named.
Replies ChatLines(const Request& request, const std::string& room, const std::vector<int64_t>& ids,
                  Database& database) {
    const int64_t last = LastChatId(room, database);
    // With last = 120 the window is 71 to 120, which is fifty ids; with last = 10 it starts at 1.
    const int64_t first = std::max<int64_t>(1, last - kChatLinesKept + 1);

    Replies replies;
    for (const auto& [id, author, line] : database.Rows<int64_t, std::string, std::string>(
             "SELECT id, author, line FROM chat WHERE room = ? AND id >= ? ORDER BY id", room, first)) {
        // Ids older than the window are not among the rows and are left out, and an id named twice
        // is answered once.
        if (ids.empty() || std::ranges::count(ids, id) > 0) {
            Reply reply = request.Answer(MessageKind::ChatLine);
            replies.push_back(reply.Short(id).Short(first).Short(last).Text(room).Text(author).WideText(line).Done());
        }
    }

    // The client still gets an answer when no line matches: id 0 with the window's bounds, and no
    // room, author or text.
    if (replies.empty()) {
        replies.push_back(request.Answer(MessageKind::ChatLine).Short(0).Short(first).Short(last).Done());
    }
    return replies;
}

}  // namespace

Replies Services::ActOnFriend(Request& request, Database& database) {
    request.SkipPlatform();
    const int64_t action = request.Byte();
    request.Skip(1);
    const std::string player = request.Text();
    const std::string other = request.Text();
    RequireSignature(request, database, player);

    if (action == kAddFriend) {
        return {request.Answer(MessageKind::Status).Byte(Befriend(player, other, database)).Done()};
    }
    if (action == kRemoveFriend) {
        database.Run("DELETE FROM friends WHERE (player, friend) IN (VALUES(?1, ?2), (?2, ?1))", player, other);
        return {request.Answer(MessageKind::Ok).Done()};
    }

    // Any other action is a lookup. The byte that holds the number of parts in ListFriends holds
    // the other player's friend count here, which the query's limit keeps within one byte.
    Reply reply = request.PlatformAnswer(MessageKind::Friend);
    return {DescribePlayer(reply.Byte(0).Byte(std::ssize(FriendsOf(other, database))), player, other, database)};
}

Replies Services::ListFriends(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string player = request.Text();
    std::vector<std::string> ids = FriendsOf(player, database);
    // A client takes an empty list to mean that the server does not know it, so a known player is on their own list.
    if (std::ssize(ids) < kMaxFriends && !database.Run("SELECT 1 FROM players WHERE id = ?", player).empty()) {
        ids.push_back(player);
    }

    // Counted before the resize, so an empty list goes out as one part, number 0 of 0, with an
    // empty id.
    const int64_t count = std::ssize(ids);
    ids.resize(std::max<size_t>(ids.size(), 1));

    Replies parts;
    for (const std::string& id : ids) {
        Reply part = request.PlatformAnswer(MessageKind::Friend);
        parts.push_back(DescribePlayer(part.Byte(std::ssize(parts)).Byte(count), player, id, database));
    }
    return OnlyWanted(std::move(parts), request.Ids());
}

Replies Services::PostChatLine(Request& request, Database& database) {
    request.Skip(3 * sizeof(uint16_t));
    const std::string room = request.Text();
    const std::string author = request.Text();
    const int64_t id = LastChatId(room, database) + 1;

    database.Run("INSERT INTO chat VALUES(?, ?, ?, ?)", room, id, author, request.WideText());
    return ChatLines(request, room, {id}, database);
}

std::optional<ChatReader> Services::ChatReaderOf(ByteView message) {
    try {
        Request request(message);
        if (request.Kind() == MessageKind::SendChat) {
            // Posted lines have three 16-bit fields before the room, which PostChatLine skips too;
            // a RecentChat message starts with the room.
            request.Skip(3 * sizeof(uint16_t));
        } else if (request.Kind() != MessageKind::RecentChat) {
            return std::nullopt;
        }
        ChatReader reader;
        reader.room = request.Text();
        reader.player = request.Text();
        return reader;
    } catch (const MalformedDataError&) {
        return std::nullopt;
    }
}

Replies Services::ListChatLines(Request& request, Database& database) {
    const std::string room = request.Text();
    request.Text();  // who asks
    return ChatLines(request, room, request.Ids(), database);
}

}  // namespace vt
