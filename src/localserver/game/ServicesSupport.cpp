/*
 * Keeps liveries and support tickets, and looks up gift codes. A livery is stored as the whole
 * message that brought it and is relayed from that copy when someone asks for it. A ticket's state
 * is not stored: CheckTicket works it out from the ticket's age each time, and TicketState writes
 * the answer for new, known and unknown tickets alike.
 */
#include "localserver/game/Services.h"

namespace vt {
namespace {

constexpr int kOpen = 0;
constexpr int kAnswered = 1;
constexpr int kClosedWithoutAction = -1;

// A ticket created at second 1000 is still open at 1059 and answered from 1060 on.
constexpr int64_t kSecondsToAnswer = 60;
constexpr const char* kStandardAnswer =
    "Thank you! This is the local server, so no one but you will read your message.";

/// This server has no staff, so a ticket never grants or resets anything.
Bytes TicketState(const Request& request, const std::string& id, int state) {
    constexpr uint8_t kResetFlags[5] = {};

    Reply reply = request.Answer(MessageKind::Ticket);
    const char* answer = state == kAnswered ? kStandardAnswer : "";
    return reply.Text(id).Byte(state).WideText(answer).Text("").Int(0).Int(0).Text("").Raw(kResetFlags).Done();
}

}  // namespace

Replies Services::StoreLivery(Request& request, Database& database) {
    request.SkipPlatform();
    // A row that conflicts with a stored one is dropped without an error, so the sender gets Ok
    // either way.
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

    // The NULL leaves the ticket's number to SQLite, and RETURNING hands it back from the same
    // statement. The client gets it as text and sends it back in CheckTicket.
    const auto id = database.Find<int64_t>("INSERT INTO tickets VALUES(NULL, ?, ?, ?, ?, ?) RETURNING id", message,
                                           context, profile, statistics, Now());
    return {TicketState(request, std::to_string(*id), kOpen)};
}

Replies Services::CheckTicket(Request& request, Database& database) {
    request.SkipPlatform();
    const std::string id = request.Text();
    const auto created = database.Find<int64_t>("SELECT created FROM tickets WHERE id = ?", id);
    if (!created) {
        return {TicketState(request, id, kClosedWithoutAction)};
    }
    return {TicketState(request, id, Now() - *created < kSecondsToAnswer ? kOpen : kAnswered)};
}

Replies Services::RedeemGift(Request& request, Database& database) {
    request.SkipPlatform();
    request.Text();  // the app's version
    request.Text();  // the account, which itself remembers the codes that it has used
    // json() makes the stored rewards a nested value in the letter; without it they would be a
    // quoted string. Looking a code up changes nothing here, so the same code finds the same
    // letter again.
    const auto letter = database.Find<std::string>(
        "SELECT json_object('Code', code, 'Message', message, 'Rewards', json(rewards)) FROM gifts WHERE code = ?",
        request.WideText());

    // An empty text tells the client that the code is unknown.
    return {request.PlatformAnswer(MessageKind::Gift).WideText(letter.value_or("")).Done()};
}

}  // namespace vt
