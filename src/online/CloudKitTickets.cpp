/*
 * Sends support tickets and checks on them, each as a routine that yields the staff's answer.
 * TicketMessage decodes the reply and passes it to a callback, which puts it in an Eventual that
 * the routine awaits. A check is exclusive and is cancelled with its routine, while a new ticket
 * is sent regardless of who still waits.
 */
#include "online/CloudKit.h"
#include "online/RaisedFlag.h"
#include "online/messages/GameMessage.h"
#include "online/network/MVNetwork.h"
#include "platform/core/async/Eventual.h"

namespace vt {
namespace {

/// A ticket carries a whole profile, which is too much for datagrams.
GameMessage::Ptr TicketMessage(std::function<void(const SupportTicketResult&)> onAnswer) {
    const auto read = [onAnswer = std::move(onAnswer)](ByteView reply) {
        SupportTicketResult result;
        GameMessage::SupportTicket(reply, result);
        onAnswer(result);
        return true;
    };
    return GameMessage::Create(GameMessage::Type::SupportTicket, read, /*reliable=*/true, /*onlyHTTP=*/true);
}

/// Takes a request off the queue when nobody waits for its answer any more.
struct CancelAtEnd {
    GameMessage::Ptr request;

    ~CancelAtEnd() { request->Cancel(); }
};

}  // namespace

Routine CloudKit::CheckSupportTicket(std::string supportTicket) {
    // A second check during the first ends without yielding, so its caller must cope with having
    // no value.
    if (checkingSupportTicket) {
        co_return;
    }

    const RaisedFlag checking(checkingSupportTicket);
    // The callback keeps its own copy, which shares the answer with this one, so a reply may come
    // after the routine has gone.
    const Eventual<SupportTicketResult> answer;
    const auto keep = [answer](const SupportTicketResult& result) { answer.Give(result); };
    // Declared last and so destroyed first: the request is cancelled before the flag falls and
    // lets another check begin.
    const CancelAtEnd check{TicketMessage(keep)->SupportTicket(supportTicket)};
    MVNetwork::Send(check.request, MVNetwork::kUnique);

    co_await answer;
    co_yield answer.Value();
}

Routine CloudKit::CreateSupportTicket(std::string message, std::string context) {
    const Eventual<std::string> id;
    const auto keep = [id](const SupportTicketResult& result) {
        // Only a reply with an id ends the wait below.
        if (!result.Id.empty()) {
            id.Give(result.Id);
        }
    };
    MVNetwork::Send(TicketMessage(keep)->CreateSupportTicket(message, context), MVNetwork::kUnique);

    co_await id;
    co_yield id.Value();
}

}  // namespace vt
