#include <algorithm>

#include "localserver/game/Services.h"

namespace vt {
namespace {

/// Part numbers have one byte.
constexpr int64_t kBoardRows = 100;
constexpr int64_t kPastSeasons = 4;
constexpr int64_t kRowsPerPastSeason = 10;
constexpr std::string_view kSeparatorPlate = "separator";

/// Players of the computer's, so that a new server's boards are not empty. Their ids cannot be taken over, since
/// their tokens are random and confirmed.
struct ComputerPlayer {
    const char* name;
    const char* plate;
    int64_t trophies;
    const char* country;
    int64_t car;
    int64_t level;
};

constexpr ComputerPlayer kComputerPlayers[] = {
    {"Kestrel", R"(09_Racer;{"n":"107_Stake","e":"2099-01-01T00:00:00Z"})", 3120, "US", 3, 12},
    {"闪电小王子", "08_Disco", 2960, "BJ", 5, 11},
    {"Marlowe", "05_Ocean", 2710, "GB", 1, 10},
    {"夜行者", "03_DefaultBlack", 2540, "SH", 2, 10},
    {"Juniper 🏁", "06_Sky", 2380, "US", 4, 9},
    {"Tomasz", "04_Taxi", 2205, "DE", 0, 9},
    {"飘移大师", "07_Orange", 2050, "GD", 6, 8},
    {"Ines", "35_Creative", 1890, "FR", 3, 8},
    {"北极星", "00_Default", 1720, "BJ", 1, 7},
    {"Rook", "09_Racer", 1580, "US", 2, 7},
    {"Saoirse", "02_Welcome", 1430, "IE", 0, 6},
    {"小旋风", "05_Ocean", 1290, "ZJ", 4, 6},
    {"Dmitri", "03_DefaultBlack", 1150, "DE", 5, 5},
    {"Aiko", "06_Sky", 1010, "JP", 1, 5},
    {"极速蜗牛", "04_Taxi", 880, "SH", 0, 4},
    {"Pedro", "07_Orange", 760, "BR", 2, 4},
    {"Wren", "00_Default", 640, "US", 3, 3},
    {"云端车手", "08_Disco", 520, "BJ", 1, 3},
    {"Hallie", "35_Creative", 410, "CA", 0, 2},
    {"Oskar", "02_Welcome", 300, "SE", 2, 2},
    {"青柠", "00_Default", 220, "CQ", 0, 1},
    {"Mina", "05_Ocean", 150, "KR", 1, 1},
};

constexpr const char* kSetUp = R"(
    CREATE TABLE IF NOT EXISTS seasons(season, player TEXT, trophies, PRIMARY KEY(season, player));
)";

std::string ComputerId(size_t index) {
    return "computer-" + std::to_string(index + 1);
}

}  // namespace

void Services::SeatComputerPlayers(Database& database) {
    database.RunScript(kSetUp);
    const std::vector<int64_t> past = PastSeasonIds();
    for (size_t i = 0; i < std::size(kComputerPlayers); ++i) {
        const ComputerPlayer& player = kComputerPlayers[i];
        database.Run("INSERT OR IGNORE INTO players VALUES(?, lower(hex(randomblob(16))), 1, ?, ?, ?, ?, ?, ?, '', 0)",
                     ComputerId(i), player.name, player.plate, player.trophies, player.country, player.car,
                     player.level);
        // Each of them did a little differently in each past week.
        for (int64_t back = 1; back <= std::ssize(past); ++back) {
            const auto spread = static_cast<int64_t>(i * 37 * back % 200);
            const int64_t trophies = player.trophies * (10 - back) / 10 + spread;
            database.Run("INSERT OR IGNORE INTO seasons VALUES(?, ?, ?)", past[back - 1], ComputerId(i), trophies);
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
    return ReadRows(database.Rows<std::string, std::string, int64_t, int64_t, int64_t, std::string>(
        "SELECT name, plate, car, level, trophies, setup FROM players WHERE ?1 IN ('', country) "
        "ORDER BY trophies DESC, id LIMIT ?2",
        country, kBoardRows));
}

/// Each past season behind a separator, the latest first.
std::vector<BoardRow> PastSeasons(int64_t current, Database& database) {
    std::vector<BoardRow> rows;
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
    return ReadRows(database.Rows<std::string, std::string, int64_t, int64_t, int64_t, std::string>(
        "SELECT name, plate, car, level, max(players.trophies, coalesce(max(seasons.trophies), 0)) AS best, setup "
        "FROM players LEFT JOIN seasons ON seasons.player = players.id GROUP BY players.id "
        "ORDER BY best DESC, players.id LIMIT ?",
        kBoardRows));
}

Replies Answer(const Request& request, std::vector<BoardRow> rows) {
    rows.resize(std::min<size_t>(rows.size(), kBoardRows));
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
        ids.push_back(SeasonAt(Now() - back * kSecondsPerWeek).id);
    }
    return ids;
}

void Services::RecordSeasonScore(const std::string& player, int64_t trophies, Database& database) {
    database.RunScript(kSetUp);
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
    return OnlyWanted(Answer(request, {}), wanted);
}

}  // namespace vt
