#include "localserver/game/Services.h"
#include "platform/core/text/ParseNumber.h"

// Every player is alone in these events: each answer holds only what its request brought.
// TODO(progress): keep each day's best runs of the daily stars.
// TODO(events): keep the weekly groups, the time-trial rooms and the stakes, with computer players.

namespace vt {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kRoomSeconds = 3600;

/// An event's id is its end in Unix seconds. A request that names none joins the one that ends at `next`.
int64_t EndOf(const std::string& id, int64_t next) {
    const int64_t named = ParseNumber<int64_t>(id).value_or(0);
    return named > 0 ? named : next;
}

Bytes NoStakes(const Request& request) {
    return request.PlatformAnswer(MessageKind::Stakes).Byte(0).Byte(0).Done();
}

/// Copies the one day's record that a weekly upload may end with, behind as many empty days as come before it.
void CopyDays(Request& request, const std::string& player, Reply& reply) {
    if (request.Byte() == 0) {
        reply.Byte(0);
        return;
    }

    const int64_t day = request.Byte();
    reply.Byte(day + 1).Raw(Bytes(day, 0)).Byte(1).Text(player);
    reply.Float(request.Float()).Float(request.Float()).Block(request.Block()).Block(request.Block());
}

}  // namespace

Replies Services::EnterDailyStars(Request& request, Database& database) {
    request.SkipPlatform();
    const int64_t end = EndOf(request.Text(), (Now() / kSecondsPerDay + 1) * kSecondsPerDay);
    const std::string player = request.Text();
    RequireSignature(request, database, player);

    Reply reply = request.PlatformAnswer(MessageKind::DailyStarsRecord);
    reply.Text(std::to_string(end)).Text(player).Text(request.Text()).WideText(request.WideText()).Text(request.Text());
    return {reply.Float(request.Float()).Float(request.Float()).Block(request.Block()).Block(request.Block()).Done()};
}

Replies Services::ListDailyStars(Request& request, Database& database) {
    request.SkipPlatform();
    RequireSignature(request, database, request.Text());
    return {request.Answer(MessageKind::Wrapper).Short(0).Short(0).Block({}).Done()};
}

Replies Services::EnterWeeklyRanking(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string version = request.Text();
    const Season season = CurrentSeason();
    const int64_t end = EndOf(request.Text(), season.end);
    const int64_t tier = request.Byte();
    const std::string player = request.Text();
    RequireSignature(request, database, player);

    Reply reply = request.PlatformAnswer(MessageKind::WeeklyRanking);
    reply.Text(version).Text(std::to_string(end)).Text(std::to_string(end)).Byte(tier).Int(season.id).Byte(Now() > end);
    reply.Byte(1).Text(player).WideText(request.WideText()).Text(request.Text());
    CopyDays(request, player, reply);
    return {reply.Done()};
}

Replies Services::EnterTimeTrial(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string version = request.Text();
    const int64_t end = EndOf(request.Text(), Now() + kRoomSeconds);
    request.Text();   // a place for the end time
    request.Skip(2);  // the league and the number of records
    const std::string player = request.Text();
    RequireSignature(request, database, player);

    Reply reply = request.PlatformAnswer(MessageKind::TimeTrial);
    reply.Text(version).Text(std::to_string(end)).Text(std::to_string(end)).Byte(Now() > end);
    return {reply.Byte(1).Text(player).Block(request.Block()).Done()};
}

Replies Services::ListStakes(Request& request, Database& database) {
    request.SkipPlatform();
    request.Text();  // the event
    for (int64_t ids = request.Byte(); ids > 0; --ids) {
        request.Text();
    }
    RequireSignature(request, database, request.Text());
    return {NoStakes(request)};
}

Replies Services::PlaceBet(Request& request, Database& database) {
    request.SkipPlatform();
    request.Text();  // the event
    request.Text();  // the stake
    RequireSignature(request, database, request.Text());
    return {NoStakes(request)};
}

Replies Services::ListStakeBoard(Request& request, Database&) {
    // The request is signed, but does not say by whom.
    return {request.PlatformAnswer(MessageKind::StakeBoard).Byte(0).Done()};
}

}  // namespace vt
