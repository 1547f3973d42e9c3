#include "localserver/game/Services.h"
#include "platform/core/text/ParseNumber.h"

// Every player is alone in these events: each answer holds only what its request brought.
// TODO(progress): keep each day's best runs of the daily stars.
// TODO(events): keep the stakes, with computer players.

namespace vt {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;

/// An event's id is its end in Unix seconds. A request that names none joins the one that ends at `next`.
int64_t EndOf(const std::string& id, int64_t next) {
    const int64_t named = ParseNumber<int64_t>(id).value_or(0);
    return named > 0 ? named : next;
}

Bytes NoStakes(const Request& request) {
    return request.PlatformAnswer(MessageKind::Stakes).Byte(0).Byte(0).Done();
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
