/*
 * Looks up the service for a request by its kind, runs it inside a database transaction and
 * returns its replies. When a service throws, its changes are rolled back and the exception goes
 * on to the caller. Where a repeat would matter, the replies are also kept for a while under the
 * request's bytes, so that a message that comes twice gets the first answer without a second
 * effect. There is no lock in here: GameServer calls in with its mutex held.
 */
#include "localserver/game/Dispatcher.h"

#include <algorithm>

#include <fmt/format.h>

#include "localserver/game/Services.h"
#include "platform/core/date/WallClock.h"

namespace vt {
namespace {

constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, token TEXT, confirmed, name TEXT, plate TEXT, trophies,
                                       country TEXT, car, level, setup TEXT, active);
    CREATE TABLE IF NOT EXISTS friends(player TEXT, friend TEXT, PRIMARY KEY(player, friend));
    CREATE TABLE IF NOT EXISTS chat(room TEXT, id, author TEXT, line TEXT, PRIMARY KEY(room, id));
    CREATE TABLE IF NOT EXISTS runs(league, race, version TEXT, slot, message, PRIMARY KEY(league, race, version, slot));
    CREATE TABLE IF NOT EXISTS pairs(league, race, version TEXT, message);
    CREATE TABLE IF NOT EXISTS liveries(id TEXT PRIMARY KEY, message);
    CREATE TABLE IF NOT EXISTS tickets(id INTEGER PRIMARY KEY, message TEXT, context TEXT, profile, statistics,
                                       created);
    CREATE TABLE IF NOT EXISTS dailystars(day, player TEXT, result, record, PRIMARY KEY(day, player));
    CREATE TABLE IF NOT EXISTS gifts(code TEXT PRIMARY KEY COLLATE NOCASE, message TEXT, rewards TEXT);
    INSERT OR IGNORE INTO gifts VALUES('WELCOME', 'Welcome to Velotrax!' || char(10) || 'Here is a little head start.',
                                       '[{"type": 0, "id": "HardCurrency", "amount": 50}]');
    COMMIT;
)";

/// Longer than a client takes to go over to HTTP.
constexpr double kRepeatSeconds = 120;

enum class Repeats { Harmless, AnswerFromMemory };

struct Route {
    MessageKind kind;
    Replies (*service)(Request&, Database&);
    Repeats repeats = Repeats::Harmless;
};

// A kind without a row here is refused by Answer. Discovery and SplitMessage have none because
// GameServer deals with them first. A service whose second run would add something again needs
// AnswerFromMemory; the default runs it each time.
constexpr Route kRoutes[] = {
    {MessageKind::OwnData, Services::UpdateOwnData},
    {MessageKind::GetSeason, Services::TellSeason},
    {MessageKind::Region, Services::TellRegion},

    {MessageKind::LeagueRun, Services::StoreLeagueRun},
    {MessageKind::GetLeagueRuns, Services::ListLeagueRuns},
    {MessageKind::RacePair, Services::StoreRacePair, Repeats::AnswerFromMemory},
    {MessageKind::GetRacePairs, Services::ListRacePairs},

    {MessageKind::Friend, Services::ActOnFriend},
    {MessageKind::GetFriends, Services::ListFriends},
    {MessageKind::GetBoard, Services::ListBoard},
    {MessageKind::GetSpecialBoard, Services::ListSpecialBoard},
    {MessageKind::SendChat, Services::PostChatLine, Repeats::AnswerFromMemory},
    {MessageKind::RecentChat, Services::ListChatLines},

    {MessageKind::Livery, Services::StoreLivery},
    {MessageKind::GetLivery, Services::FindLivery},
    {MessageKind::CreateTicket, Services::CreateTicket, Repeats::AnswerFromMemory},
    {MessageKind::Ticket, Services::CheckTicket},
    {MessageKind::Gift, Services::RedeemGift},

    {MessageKind::DailyStarsRecord, Services::EnterDailyStars},
    {MessageKind::GetDailyStars, Services::ListDailyStars},
    {MessageKind::WeeklyRanking, Services::EnterWeeklyRanking},
    {MessageKind::TimeTrial, Services::EnterTimeTrial, Repeats::AnswerFromMemory},
    {MessageKind::Stakes, Services::ListStakes},
    {MessageKind::Bet, Services::PlaceBet, Repeats::AnswerFromMemory},
    {MessageKind::StakeBoard, Services::ListStakeBoard},
};

Replies RunInTransaction(const Route& route, Request& request, Database& database) {
    database.RunScript("BEGIN");
    try {
        Replies replies = route.service(request, database);
        // Inside the try, so that a failed COMMIT is rolled back too and the next BEGIN does not
        // meet an open transaction.
        database.RunScript("COMMIT");
        return replies;
    } catch (...) {
        database.RollBack();
        throw;
    }
}

}  // namespace

Dispatcher::Dispatcher(const std::filesystem::path& file) : database(file, kSetUp) {}

void Dispatcher::SeatComputerPlayers() {
    database.RunScript("BEGIN");
    Services::SeatComputerPlayers(database);
    Services::PrepareWeeklyRanking(database);
    database.RunScript("COMMIT");
}

Replies Dispatcher::Answer(Request& request) {
    const Route* route = std::ranges::find(kRoutes, request.Kind(), &Route::kind);
    if (route == std::end(kRoutes)) {
        throw MalformedDataError(fmt::format("No request is of type {}", static_cast<int>(request.Kind())));
    }
    if (route->repeats == Repeats::Harmless) {
        return RunInTransaction(*route, request, database);
    }

    const DateTime now = WallClock::UtcNow();
    // Forgetting comes before the lookup, and a repeat does not renew an entry's time. A request
    // first answered at second 0 is answered from memory at second 90, but runs again at second
    // 130.
    std::erase_if(recent,
                  [now](const auto& entry) { return (now - entry.second.time).TotalSeconds() > kRepeatSeconds; });

    const Bytes bytes = ToBytes(request.Whole());
    // Requests that differ in one byte count as different. If the service throws, nothing is
    // stored, so a refused request is tried afresh when it comes again.
    if (!recent.contains(bytes)) {
        recent.emplace(bytes, Answered{RunInTransaction(*route, request, database), now});
    }
    return recent.at(bytes).replies;
}

}  // namespace vt
