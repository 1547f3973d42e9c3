/*
 * Collects an answer that arrives in parts and asks again for those that are missing. Ask sends a
 * message, Handler stores each part, and AskAgain waits out the client's own repeat before it
 * requests the gaps, until everything is there or the request is cancelled.
 */
#include "online/messages/MultiResponseMessage.h"

#include "game/controller/Game.h"
#include "online/network/MVNetwork.h"
#include "platform/scene/Time.h"

namespace vt {

void MultiResponseRequest::Cancel() {
    // The queued message may be all that holds this request.
    const auto self = shared_from_this();
    if (const GameMessage::Ptr latest = gm.lock()) {
        latest->Cancel();
    }

    // Set before Finish, so that the action, which also runs on cancelling, already finds the
    // request cancelled.
    cancelled = true;
    askingAgain = false;
    Finish();
}

bool MultiResponseRequest::IsActive() const {
    const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance();
    return network && ownType != GameMessage::Type::Ok && network->HasMessageOfType(ownType);
}

void MultiResponseRequest::Ask(const GameMessage::PartIds& missingIds, bool onlyHTTP) {
    // The message owns the request through this handler. gm is a weak pointer, so the two do not
    // keep each other alive.
    const auto handler = std::bind_front(&MultiResponseRequest::Handler, shared_from_this());
    const GameMessage::Ptr message = creator(*GameMessage::Create(responseType, handler, true, onlyHTTP), missingIds);

    gm = message;
    ownType = message->GetMessageType();
    MVNetwork::Send(message);
}

// Returns true once no part is missing, and false while more are awaited.
bool MultiResponseRequest::Handler(ByteView reply) {
    count = Store(reply);
    if (StoredCount() >= count) {
        Finish();
        return true;
    }

    Game::RunAcrossScenes(AskAgain(shared_from_this()));
    return false;
}

Routine MultiResponseRequest::AskAgain(std::shared_ptr<MultiResponseRequest> request) {
    // Each incomplete reply starts this routine, but only one at a time may wait.
    if (request->askingAgain || request->cancelled) {
        co_return;
    }
    request->askingAgain = true;

    // The client marks the message as sent only once the handler has returned.
    co_await NextFrame();
    co_await Until([&] { return request->IsSettled() || request->IsDue(); });

    // The client now repeats the request by itself, which gets one time-out to fill the gaps.
    const float deadline = Time::RealNow() + GameMessage::Timeout();
    co_await Until([&] { return request->IsSettled() || Time::RealNow() >= deadline; });

    if (const GameMessage::PartIds missing = request->MissingIds(); request->IsSettled() || missing.empty()) {
        request->Finish();
    } else {
        request->Ask(missing, false);
    }
    request->askingAgain = false;
}

bool MultiResponseRequest::IsDue() const {
    const GameMessage::Ptr latest = gm.lock();
    // A message that is gone can never become due, so the wait ends at once.
    return !latest || latest->NeedToSend();
}

GameMessage::PartIds MultiResponseRequest::MissingIds() const {
    GameMessage::PartIds missing;
    // With a count of 5 and parts 0, 1 and 3 stored, this gives 2 and 4.
    for (int32_t id = 0; id < count; ++id) {
        if (!HasPart(id)) {
            missing.push_back(static_cast<uint16_t>(id));
        }
    }
    return missing;
}

void MultiResponseRequest::Finish() {
    // Emptied before the call, so the action runs at most once, even if it leads back here.
    if (const auto action = std::exchange(finished, nullptr)) {
        action();
    }
}

}  // namespace vt
