#include <optional>

#include "localserver/game/Services.h"
#include "platform/core/text/ParseNumber.h"

// The daily stars keep each day's best run of every player, and a day's players are one group. The weekly groups, the
// time-trial rooms and the stakes have files of their own.

namespace vt {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;

/// An event's id is its end in Unix seconds. A request that names none joins the one that ends at `next`.
int64_t EndOf(const std::string& id, int64_t next) {
    const int64_t named = ParseNumber<int64_t>(id).value_or(0);
    return named > 0 ? named : next;
}

}  // namespace

Replies Services::EnterDailyStars(Request& request, Database& database) {
    request.SkipPlatform();
    // The last second of the universal day.
    const int64_t end = EndOf(request.Text(), (Now() / kSecondsPerDay + 1) * kSecondsPerDay - 1);
    const std::string player = request.Text();
    RequireSignature(request, database, player);

    Reply reply = request.PlatformAnswer(MessageKind::DailyStarsRecord);
    reply.Text(std::to_string(end)).Text(player).Text(request.Text()).WideText(request.WideText()).Text(request.Text());
    const float result = request.Float();
    reply.Float(result).Float(request.Float()).Block(request.Block()).Block(request.Block());
    const Bytes record = reply.Done();

    // A join or a slower run leaves the best run in place.
    const std::optional<double> kept =
        database.Find<double>("SELECT result + 0.0 FROM dailystars WHERE day = ? AND player = ?", end, player);
    const bool isBetter = result > 0 && (!kept || !(*kept > 0) || result < *kept);
    if (!kept || isBetter) {
        database.Run("REPLACE INTO dailystars VALUES(?, ?, ?, ?)", end, player, static_cast<double>(result), record);
    }

    const std::optional<Bytes> best =
        database.Find<Bytes>("SELECT record FROM dailystars WHERE day = ? AND player = ?", end, player);
    return {request.Relay(best.value_or(record))};
}

Replies Services::ListDailyStars(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string player = request.Text();
    request.Text();  // the game's version
    const std::vector<int64_t> wanted = request.Ids();
    RequireSignature(request, database, player);

    // The player's group is the last day on which they joined, so that a finished day can still be looked at.
    const int64_t day = database.Find<int64_t>("SELECT MAX(day) FROM dailystars WHERE player = ?", player).value_or(0);
    const std::vector<Bytes> records =
        database.Column<Bytes>("SELECT record FROM dailystars WHERE day = ? ORDER BY result <= 0, result, player", day);
    if (records.empty()) {
        return {request.Answer(MessageKind::Wrapper).Short(0).Short(0).Block({}).Done()};
    }

    Replies parts;
    for (const Bytes& record : records) {
        Reply part = request.Answer(MessageKind::Wrapper);
        parts.push_back(part.Short(std::ssize(parts)).Short(std::ssize(records)).Block(record).Done());
    }
    return OnlyWanted(std::move(parts), wanted);
}

}  // namespace vt
