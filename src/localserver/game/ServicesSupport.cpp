#include "localserver/game/Services.h"

namespace vt {
namespace {

constexpr int kOpen = 0;
constexpr int kClosedWithoutAction = -1;

/// This server has no staff, so a ticket never grants or resets anything.
Bytes TicketState(const Request& request, const std::string& id, int state) {
    constexpr uint8_t kResetFlags[5] = {};

    Reply reply = request.Answer(MessageKind::Ticket);
    return reply.Text(id).Byte(state).WideText("").Text("").Int(0).Int(0).Text("").Raw(kResetFlags).Done();
}

}  // namespace

Replies Services::StoreLivery(Request& request, Database& database) {
    request.SkipPlatform();
    database.Run("INSERT OR IGNORE INTO liveries VALUES(?, ?)", request.Text(), ToBytes(request.Whole()));
    return {request.Answer(MessageKind::Ok).Done()};
}

Replies Services::FindLivery(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string id = request.Text();
    if (const auto stored = database.Find<Bytes>("SELECT message FROM liveries WHERE id = ?", id)) {
        return {request.Relay(*stored)};
    }
    return {request.PlatformAnswer(MessageKind::Livery).Text(id).Text("").Text("").WideText("").Block({}).Done()};
}

Replies Services::CreateTicket(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string message = request.WideText();
    const std::string context = request.WideText();
    const Bytes profile = request.LongBlock();
    const Bytes statistics = request.LongBlock();

    const auto id = database.Find<int64_t>("INSERT INTO tickets VALUES(NULL, ?, ?, ?, ?) RETURNING id", message,
                                           context, profile, statistics);
    return {TicketState(request, std::to_string(*id), kOpen)};
}

Replies Services::CheckTicket(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string id = request.Text();
    const bool exists = !database.Run("SELECT 1 FROM tickets WHERE id = ?", id).empty();
    return {TicketState(request, id, exists ? kOpen : kClosedWithoutAction)};
}

Replies Services::RedeemGift(Request& request, Database&) {
    // TODO(social): keep gift codes. An empty text tells the client that the code is unknown.
    return {request.PlatformAnswer(MessageKind::Gift).WideText("").Done()};
}

}  // namespace vt
