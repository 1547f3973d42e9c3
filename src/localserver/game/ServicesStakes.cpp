#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "localserver/computer/ComputerRuns.h"
#include "localserver/game/Services.h"
#include "platform/core/log/Console.h"

// The betting event. Each of the three tiers runs one stake at a time: a league race between two of the computer's
// players, whose runs the build drove, on which every player's chips count. A stake takes bets until its end, and its
// result comes a minute later. The computer's players also lead the event's board, with scores that grow through the
// week.

namespace vt {
namespace {

constexpr const char* kSetUp = R"(
    CREATE TABLE IF NOT EXISTS stakes(id TEXT PRIMARY KEY, tier, ends, league, race, flipped, leftPlayer TEXT,
                                      rightPlayer TEXT, leftBets, rightBets, winner, recording);
    CREATE TABLE IF NOT EXISTS stakebets(stake TEXT, player TEXT, side, amount, PRIMARY KEY(stake, player));
    CREATE TABLE IF NOT EXISTS stakescores(player TEXT PRIMARY KEY, score);
)";

constexpr std::array<int64_t, 3> kTierSeconds = {600, 1800, 3600};
constexpr int64_t kResultDelaySeconds = 60;
constexpr int64_t kSecondsPerWeek = 7 * 86'400;
/// The wire gives a stake's race pair a 16-bit length.
constexpr int64_t kLongestRecording = 65'535;
constexpr int64_t kBoardRows = 50;
constexpr int64_t kLeadingRows = 3;
/// Chips that other bettors have put on a new stake, at least and at most, on each side.
constexpr int64_t kFewestChips = 40;
constexpr int64_t kMostChips = 600;

enum Side : int64_t { Left = 1, Right = 2 };

struct Stake {
    std::string id;
    int64_t tier = 0;
    int64_t ends = 0;
    int64_t league = 0;
    int64_t race = 0;
    int64_t flipped = 0;
    std::string left;
    std::string right;
    int64_t leftBets = 0;
    int64_t rightBets = 0;
    int64_t winner = 0;
    Bytes recording;
};

std::optional<Stake> FindStake(Database& database, const std::string& id) {
    const auto rows = database.Rows<std::string, int64_t, int64_t, int64_t, int64_t, int64_t, std::string, std::string,
                                    int64_t, int64_t, int64_t, Bytes>("SELECT * FROM stakes WHERE id = ?", id);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::make_from_tuple<Stake>(rows.front());
}

std::optional<std::string> LatestOfTier(Database& database, int64_t tier) {
    return database.Find<std::string>("SELECT id FROM stakes WHERE tier = ? ORDER BY ends DESC LIMIT 1", tier);
}

/// One racer of a race pair, as the run tells.
struct Racer {
    std::string id;
    std::string name;
    std::string plate;
    int64_t car = 0;
    int64_t rank = 0;
    int64_t upgrade = 0;
    int64_t level = 0;
    float time = 0;
    std::string setup;
    Bytes livery;
};

Racer ReadRacer(const Bytes& run) {
    // Requests are read from their third byte on.
    Bytes message{0, 0};
    std::ranges::copy(run, std::back_inserter(message));
    Request reader(message);
    Racer racer;
    racer.id = reader.Text();
    racer.car = reader.Short();
    racer.rank = reader.Byte();
    racer.upgrade = reader.Byte();
    racer.level = reader.Byte();
    racer.plate = reader.Text();
    racer.name = reader.WideText();
    reader.Float();  // the length of the recording
    racer.time = reader.Float();
    racer.setup = reader.Text();
    reader.Block();  // the samples
    racer.livery = reader.Block();
    return racer;
}

struct RacePair {
    int64_t league = 0;
    int64_t race = 0;
    std::array<Racer, 2> racers;
    Bytes message;
};

RacePair ReadPair(const Bytes& message) {
    Request reader(message);
    reader.SkipPlatform();
    RacePair pair{.league = reader.Byte(), .race = reader.Short(), .message = message};
    reader.Text();   // the version
    reader.Skip(1);  // the side
    for (Racer& racer : pair.racers) {
        racer = ReadRacer(reader.Block());
    }
    return pair;
}

/// Without a stake the event's cards wait for one for good, so a tier that opens none is a fault of the build, which
/// drives the race pairs. It is logged once for each tier of a set of runs, since every request of the event would
/// find it again. Every set that was served lives on, so its address names it.
void ReportNoStake(const ComputerRuns& runs, int64_t tier, std::string_view cause) {
    static std::mutex mutex;
    static std::set<std::pair<const ComputerRuns*, int64_t>> reported;
    const std::scoped_lock lock(mutex);
    if (reported.emplace(&runs, tier).second) {
        Console::Error("The local server opens no stake of tier {}: {}", tier + 1, cause);
    }
}

std::string MissingPairs() {
    const std::filesystem::path file = ComputerRuns::BuiltFile();
    const std::string found = std::filesystem::exists(file) ? "holds no race pair for it" : "is missing";
    return fmt::format(
        "the computer's runs file {} {}. The build drives it with make-runs (the computer_runs target), "
        "and a program that runs the server depends on it through game_content.",
        file.string(), found);
}

/// The tier's race pairs of the computer's players take turns. None when the build drove none for the tier.
std::optional<RacePair> PairFor(int64_t tier, int64_t earlier) {
    const ComputerRuns& runs = ComputerRuns::Served();
    const std::span<const ComputerRuns::RacePair> pairs = runs.OfTier(tier);
    if (pairs.empty()) {
        ReportNoStake(runs, tier, MissingPairs());
        return std::nullopt;
    }
    const ComputerRuns::RacePair& pair = pairs[earlier % std::ssize(pairs)];
    if (std::ssize(pair) > kLongestRecording) {
        ReportNoStake(runs, tier,
                      fmt::format("its race pair of {} bytes is longer than the {} that a stake carries.", pair.size(),
                                  kLongestRecording));
        return std::nullopt;
    }
    return ReadPair(pair);
}

/// A new stake for a tier whose last one has ended. The racer with the better time wins, as the replay shows.
void OpenStake(Database& database, int64_t tier, int64_t now) {
    const int64_t earlier = database.Find<int64_t>("SELECT count(*) FROM stakes WHERE tier = ?", tier).value_or(0);
    const std::optional<RacePair> pair = PairFor(tier, earlier);
    if (!pair) {
        return;
    }
    const auto& [left, right] = pair->racers;

    // Other bettors' chips follow from the time, so that a run on the virtual clock repeats.
    const std::string id = "stake-" + std::to_string(tier + 1) + "-" + std::to_string(now);
    const int64_t spread = kMostChips - kFewestChips;
    const int64_t leftBets = kFewestChips + (now * (tier + 3)) % spread;
    const int64_t rightBets = kFewestChips + (now * (tier + 7)) % spread;
    const int64_t winner = left.time <= right.time ? Left : Right;
    database.Run("INSERT OR IGNORE INTO stakes VALUES(?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)", id, tier,
                 now + kTierSeconds.at(tier), pair->league, pair->race, left.id, right.id, leftBets, rightBets, winner,
                 pair->message);
}

/// The latest stake of each tier, opening at most one new stake in a tier whose last one has ended.
std::vector<std::string> CurrentStakes(Database& database, int64_t now) {
    std::vector<std::string> ids;
    for (int64_t tier = 0; tier < std::ssize(kTierSeconds); ++tier) {
        const std::optional<std::string> latest = LatestOfTier(database, tier);
        if (!latest || FindStake(database, *latest)->ends <= now) {
            OpenStake(database, tier, now);
        }
        if (const std::optional<std::string> current = LatestOfTier(database, tier)) {
            ids.push_back(*current);
        }
    }
    return ids;
}

void WriteRacer(Reply& reply, const Racer& racer) {
    reply.Text(racer.id).WideText(racer.name).Text(racer.plate);
    reply.Short(racer.car).Byte(racer.level).Byte(racer.rank).Byte(racer.upgrade).Text(racer.setup).Block(racer.livery);
}

void WriteStake(Reply& reply, Database& database, const Stake& stake, int64_t now) {
    const bool isResolved = now >= stake.ends + kResultDelaySeconds;
    reply.Text(stake.id).Byte(stake.tier).Text(std::to_string(stake.ends)).Byte(isResolved ? stake.winner : 0);
    reply.Byte(stake.league).Short(stake.race);

    const auto [left, right] = database.Rows<int64_t, int64_t>(
        "SELECT coalesce(sum(amount * (side = 1)), 0), coalesce(sum(amount * (side = 2)), 0) FROM stakebets "
        "WHERE stake = ?",
        stake.id)[0];
    reply.Int(stake.leftBets + left).Int(stake.rightBets + right).Byte(stake.flipped);

    const RacePair pair = ReadPair(stake.recording);
    WriteRacer(reply, pair.racers[stake.flipped ? 1 : 0]);
    WriteRacer(reply, pair.racers[stake.flipped ? 0 : 1]);
    reply.Block(stake.recording);
}

/// Players of the computer's earn through the week, as if they had bet.
int64_t ComputerScore(int64_t trophies, int64_t now) {
    return trophies * (now % kSecondsPerWeek) / kSecondsPerWeek;
}

struct BoardRow {
    std::string player;
    std::string name;
    std::string plate;
    int64_t score = 0;
};

std::vector<BoardRow> Board(Database& database, int64_t now) {
    std::vector<BoardRow> rows;
    for (auto [id, name, plate, trophies] : database.Rows<std::string, std::string, std::string, int64_t>(
             "SELECT id, name, plate, trophies FROM players WHERE id LIKE 'computer-%'")) {
        rows.push_back({id, name, plate, ComputerScore(trophies, now)});
    }
    for (auto [id, name, plate, score] : database.Rows<std::string, std::string, std::string, int64_t>(
             "SELECT id, name, plate, score FROM stakescores JOIN players ON id = player WHERE score > 0")) {
        rows.push_back({id, name, plate, score});
    }
    std::ranges::stable_sort(rows, [](const BoardRow& a, const BoardRow& b) {
        return std::tie(b.score, a.player) < std::tie(a.score, b.player);
    });
    return rows;
}

/// The rows at `ranks`, counted from 0.
void WriteRows(Reply& reply, const std::vector<BoardRow>& rows, const std::vector<int64_t>& ranks) {
    reply.Byte(std::ssize(ranks));
    for (const int64_t i : ranks) {
        reply.Text(rows[i].player).WideText(rows[i].name).Text(rows[i].plate).Int(rows[i].score).Short(i + 1);
    }
}

void WriteRows(Reply& reply, const std::vector<BoardRow>& rows, int64_t count) {
    std::vector<int64_t> ranks(std::min<int64_t>(count, std::ssize(rows)));
    std::iota(ranks.begin(), ranks.end(), 0);
    WriteRows(reply, rows, ranks);
}

/// The current stakes, those that the player still has records of, and the board's leaders, followed by the player
/// when the player is not among them.
Bytes StakesFor(const Request& request, Database& database, const std::string& player,
                const std::vector<std::string>& known, int64_t now) {
    std::vector<std::string> ids = CurrentStakes(database, now);
    for (const std::string& id : known) {
        if (std::ranges::find(ids, id) == ids.end() && FindStake(database, id)) {
            ids.push_back(id);
        }
    }

    Reply reply = request.PlatformAnswer(MessageKind::Stakes);
    reply.Byte(std::min<int64_t>(std::ssize(ids), UINT8_MAX));
    for (const std::string& id : ids | std::views::take(UINT8_MAX)) {
        WriteStake(reply, database, *FindStake(database, id), now);
    }

    const std::vector<BoardRow> board = Board(database, now);
    std::vector<int64_t> ranks(std::min<int64_t>(kLeadingRows, std::ssize(board)));
    std::iota(ranks.begin(), ranks.end(), 0);
    const auto own = std::ranges::find(board, player, &BoardRow::player);
    if (own != board.end() && own - board.begin() >= kLeadingRows) {
        ranks.push_back(own - board.begin());
    }
    WriteRows(reply, board, ranks);
    return reply.Done();
}

std::vector<std::string> ReadIds(Request& request) {
    std::vector<std::string> ids(request.Byte());
    for (std::string& id : ids) {
        id = request.Text();
    }
    return ids;
}

}  // namespace

Replies Services::ListStakes(Request& request, Database& database) {
    database.RunScript(kSetUp);
    request.SkipPlatform();
    request.Text();  // the event
    const std::vector<std::string> known = ReadIds(request);
    const std::string player = request.Text();
    RequireSignature(request, database, player);
    request.WideText();  // the name and plate, which the account already has
    request.Text();
    database.Run("REPLACE INTO stakescores VALUES(?, ?)", player, std::max<int64_t>(request.Int(), 0));

    return {StakesFor(request, database, player, known, Now())};
}

Replies Services::PlaceBet(Request& request, Database& database) {
    database.RunScript(kSetUp);
    request.SkipPlatform();
    request.Text();  // the event
    const std::string stake = request.Text();
    const std::string player = request.Text();
    RequireSignature(request, database, player);
    const int64_t side = request.Byte();
    const int64_t amount = request.Int();
    const std::vector<std::string> known = ReadIds(request);

    // The client sends its whole bet on the stake each time. Bets on an unknown or closed stake, on no side or of
    // no chips change nothing, but are still answered with the stakes.
    const std::optional<Stake> found = FindStake(database, stake);
    if (found && found->ends > Now() && (side == Left || side == Right) && amount > 0) {
        database.Run("REPLACE INTO stakebets VALUES(?, ?, ?, ?)", stake, player, side, amount);
    }
    return {StakesFor(request, database, player, known, Now())};
}

Replies Services::ListStakeBoard(Request& request, Database& database) {
    // The request is signed, but does not say by whom.
    database.RunScript(kSetUp);
    Reply reply = request.PlatformAnswer(MessageKind::StakeBoard);
    WriteRows(reply, Board(database, Now()), kBoardRows);
    return {reply.Done()};
}

}  // namespace vt
