/*
 * Keeps each player's trophies by week and answers requests for the leaderboards: everybody, one
 * country, past weeks and best weeks. Each board is a query read into the same row type, which
 * Answer turns into one numbered message per row; OnlyWanted then gets these with the ids that the
 * request names. Scores come in through RecordSeasonScore and, for the computer's players,
 * SeatComputerPlayers. The functions that use the seasons table create it first, so they can be
 * called in any order.
 */
#include <algorithm>

#include "localserver/computer/ComputerPlayers.h"
#include "localserver/game/Services.h"

namespace vt {
namespace {

/// Part numbers have one byte.
constexpr int64_t kBoardRows = 100;
constexpr int64_t kPastSeasons = 4;
constexpr int64_t kRowsPerPastSeason = 10;
constexpr std::string_view kSeparatorPlate = "separator";

// The key allows one score per player and week, which both the REPLACE and the INSERT OR IGNORE
// below rely on.
constexpr const char* kSetUp = R"(
    CREATE TABLE IF NOT EXISTS seasons(season, player TEXT, trophies, PRIMARY KEY(season, player));
)";

}  // namespace

void Services::SeatComputerPlayers(Database& database) {
    database.RunScript(kSetUp);
    const std::vector<int64_t> past = PastSeasonIds();
    for (size_t i = 0; i < ComputerPlayer::All().size(); ++i) {
        const ComputerPlayer& player = ComputerPlayer::All()[i];
        // Players seated earlier keep their rows. The random token is stored as confirmed, so
        // UpdateOwnData refuses an upload under such an id that does not carry it.
        database.Run("INSERT OR IGNORE INTO players VALUES(?, lower(hex(randomblob(16))), 1, ?, ?, ?, ?, ?, ?, '', 0)",
                     ComputerPlayer::IdOf(i), player.name, player.plate, player.trophies, player.country, player.car,
                     player.level);
        // Each of them did a little differently in each past week.
        for (int64_t back = 1; back <= std::ssize(past); ++back) {
            // The further back, the lower the score, plus a fixed spread below 200. Player 3 with
            // 1000 trophies has, two weeks back, 1000 * 8 / 10 = 800 plus 3 * 37 * 2 % 200 = 22,
            // so 822. Nothing here is random, so a later run works out the same numbers.
            const auto spread = static_cast<int64_t>(i * 37 * back % 200);
            const int64_t trophies = player.trophies * (10 - back) / 10 + spread;
            database.Run("INSERT OR IGNORE INTO seasons VALUES(?, ?, ?)", past[back - 1], ComputerPlayer::IdOf(i),
                         trophies);
        }
    }
}

namespace {

struct BoardRow {
    std::string name;
    std::string plate;
    int64_t car = 0;
    int64_t level = 0;
    int64_t score = 0;
    std::string setup;
};

// The tuple's order is that of the columns in each SELECT below; the fifth is the score, whichever
// trophies a board ranks by.
std::vector<BoardRow> ReadRows(
    std::vector<std::tuple<std::string, std::string, int64_t, int64_t, int64_t, std::string>> rows) {
    std::vector<BoardRow> read;
    for (auto& [name, plate, car, level, score, setup] : rows) {
        read.push_back({std::move(name), std::move(plate), car, level, score, std::move(setup)});
    }
    return read;
}

/// The best players of `country`, or of all countries when it is empty.
std::vector<BoardRow> BestOf(const std::string& country, Database& database) {
    // An empty ?1 matches the '' in the list and so lets every row through. Ties are settled by
    // id, so that a row keeps its part number when the same board is asked for again.
    return ReadRows(database.Rows<std::string, std::string, int64_t, int64_t, int64_t, std::string>(
        "SELECT name, plate, car, level, trophies, setup FROM players WHERE ?1 IN ('', country) "
        "ORDER BY trophies DESC, id LIMIT ?2",
        country, kBoardRows));
}

/// Each past season behind a separator, the latest first.
std::vector<BoardRow> PastSeasons(int64_t current, Database& database) {
    std::vector<BoardRow> rows;
    // Only weeks with a stored score count, so the list can reach further back than four calendar
    // weeks. The running week is left out. At most 4 * (1 + 10) = 44 rows result, well within a
    // board.
    for (const int64_t season :
         database.Column<int64_t>("SELECT DISTINCT season FROM seasons WHERE season < ? ORDER BY season DESC LIMIT ?",
                                  current, kPastSeasons)) {
        rows.push_back({.name = "season_" + std::to_string(season), .plate = std::string(kSeparatorPlate)});
        std::ranges::move(ReadRows(database.Rows<std::string, std::string, int64_t, int64_t, int64_t, std::string>(
                              "SELECT name, plate, car, level, seasons.trophies, setup FROM seasons "
                              "JOIN players ON players.id = seasons.player WHERE season = ? "
                              "ORDER BY seasons.trophies DESC, players.id LIMIT ?",
                              season, kRowsPerPastSeason)),
                          std::back_inserter(rows));
    }
    return rows;
}

/// Everybody by the best week they have had.
std::vector<BoardRow> BestWeeks(Database& database) {
    // The inner max runs over a player's weeks, the outer one compares two values. Current
    // trophies of 900 and weeks of 950 and 700 give 950. The LEFT JOIN and coalesce keep players
    // without any stored week.
    return ReadRows(database.Rows<std::string, std::string, int64_t, int64_t, int64_t, std::string>(
        "SELECT name, plate, car, level, max(players.trophies, coalesce(max(seasons.trophies), 0)) AS best, setup "
        "FROM players LEFT JOIN seasons ON seasons.player = players.id GROUP BY players.id "
        "ORDER BY best DESC, players.id LIMIT ?",
        kBoardRows));
}

Replies Answer(const Request& request, std::vector<BoardRow> rows) {
    rows.resize(std::min<size_t>(rows.size(), kBoardRows));
    // Counted before the blank row is added. Three rows become parts 0, 1 and 2, each announcing
    // 3; an empty board becomes part 0, announcing 0.
    const int64_t count = std::ssize(rows);
    // An empty board is one blank row that announces none.
    rows.resize(std::max<size_t>(rows.size(), 1));

    Replies replies;
    for (const BoardRow& row : rows) {
        Reply part = request.Answer(MessageKind::BoardRow);
        part.Byte(std::ssize(replies)).WideText(row.name).Text(row.plate).Short(row.car).Short(row.level);
        replies.push_back(part.Int(row.score).Short(count).Text(row.setup).Done());
    }
    return replies;
}

}  // namespace

std::vector<int64_t> Services::PastSeasonIds() {
    constexpr int64_t kSecondsPerWeek = 7 * 24 * 3600;
    std::vector<int64_t> ids;
    for (int64_t back = 1; back <= kPastSeasons; ++back) {
        // Steps back in time because ids cannot be counted down: the week before 2501 is 2452, not
        // 2500.
        ids.push_back(SeasonAt(Now() - back * kSecondsPerWeek).id);
    }
    return ids;
}

void Services::RecordSeasonScore(const std::string& player, int64_t trophies, Database& database) {
    database.RunScript(kSetUp);
    // The week's latest upload replaces the earlier one, even if it is lower. Once the week is
    // over, its row is no longer written here.
    database.Run("REPLACE INTO seasons VALUES(?, ?, ?)", CurrentSeason().id, player, trophies);
}

Replies Services::ListBoard(Request& request, Database& database) {
    database.RunScript(kSetUp);
    return OnlyWanted(Answer(request, BestOf("", database)), request.Ids());
}

Replies Services::ListSpecialBoard(Request& request, Database& database) {
    const std::vector<int64_t> wanted = request.Ids();
    request.SkipPlatform();
    const std::string board = request.Text();
    const std::string parameter = request.Text();

    const int64_t season = CurrentSeason().id;
    database.RunScript(kSetUp);
    if (board == "local") {
        return OnlyWanted(Answer(request, BestOf(parameter, database)), wanted);
    }
    if (board == "prevseasons") {
        return OnlyWanted(Answer(request, PastSeasons(season, database)), wanted);
    }
    if (board == "special") {
        return OnlyWanted(Answer(request, BestWeeks(database)), wanted);
    }
    // An unknown board is answered as an empty one, not refused.
    return OnlyWanted(Answer(request, {}), wanted);
}

}  // namespace vt
