/*
 * Carries raw datagrams from the socket to the handlers of messages. ReceivedHandler only queues
 * bytes under the lock; ProcessPendingMessages later takes the whole queue, wraps each datagram in
 * a routine and steps the routines. A routine gives a part to Reassemble, which hands a completed
 * message back to ProcessLater, or gives any other message to Dispatch. Dispatch prefers the
 * request that awaits the answer to the default handler of the type.
 */
#include <algorithm>

#include "game/controller/Game.h"
#include "online/network/MVNetwork.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

constexpr double kDiagWindowSeconds = 60;

}  // namespace

void MVNetwork::RegisterDefaultHandler(GameMessage::Type type, GameMessage::MessageHandler handler) {
    if (handler) {
        DefaultHandlers[type] = std::move(handler);
    } else {
        UnRegisterHadler(type);
    }
}

void MVNetwork::ReceivedHandler(ByteView datagram) {
    const std::scoped_lock lock(_sync);
    arrived.push_back(ToBytes(datagram));
}

void MVNetwork::ProcessPendingMessages() {
    // Handlers run outside the lock: one that closes a socket waits for that socket's thread, which takes it.
    std::vector<Bytes> datagrams;
    {
        const std::scoped_lock lock(_sync);
        // The swap empties the shared queue in one step, so the lock is not held while routines
        // are made or run.
        datagrams.swap(arrived);
    }
    for (Bytes& datagram : datagrams) {
        ProcessLater(std::move(datagram));
    }

    // A copy, since a handler may change the list.
    const std::vector<std::shared_ptr<Routine>> pending = messagesToProcess;
    processCount = pending.size();
    for (const std::shared_ptr<Routine>& routine : pending) {
        routine->Step();
    }
    // Only finished routines go. One that a handler queued during the loop is not in the copy and
    // waits for the next call.
    std::erase_if(messagesToProcess, std::mem_fn(&Routine::IsDone));
}

void MVNetwork::ProcessLater(Bytes data) {
    messagesToProcess.push_back(std::make_shared<Routine>(ProcessMessage(std::move(data))));
}

Routine MVNetwork::ProcessMessage(Bytes data) {
    co_await NextFrame();
    CountProcessedMessage();
    // An empty datagram is counted but has no type byte to read.
    if (data.empty()) {
        co_return;
    }

    const auto type = static_cast<GameMessage::Type>(data.front());
    // A malformed message costs only itself: the error ends here and the other routines still get
    // their step.
    try {
        if (type == GameMessage::Type::SplitMessage) {
            Reassemble(GameMessage::SplitMessage(data));
        } else {
            Dispatch(data);
        }
    } catch (const std::exception& error) {
        Console::Error("Dropped a {} message: {}", EnumName(type), error.what());
    }
}

void MVNetwork::CountProcessedMessage() {
    ++DiagProcessingCounter;
    // The increment comes first, so the message that closes a window still belongs to it and the
    // new count starts at 0.
    if (Time::RealNow() - DiagLastProcessing > kDiagWindowSeconds) {
        DiagProcessingCounterPrev = std::exchange(DiagProcessingCounter, 0);
        DiagLastProcessing = Time::RealNow();
    }
}

void MVNetwork::Dispatch(ByteView data) {
    const auto isAnswered = [data](const GameMessage::Ptr& gm) { return gm->IsMyResponse(data); };

    if (const auto found = std::ranges::find_if(messages, isAnswered); found != messages.end()) {
        // Copied out, because the iterator cannot be relied on once messages are removed.
        const GameMessage::Ptr request = *found;
        AbandonParts(request);
        if (request->ResponseHandler) {
            HandToRequest(*request, data);
            return;
        }
        // A request without a handler of its own is finished by the answer, which then goes on to
        // the default handler.
        RemoveMessage(*request);
    }

    const auto registered = DefaultHandlers.find(static_cast<GameMessage::Type>(data.front()));
    if (registered != DefaultHandlers.end()) {
        // A copy, since a handler may unregister itself.
        const GameMessage::MessageHandler handler = registered->second;
        handler(data);
        std::erase_if(messages, isAnswered);
    }
}

void MVNetwork::HandToRequest(GameMessage& request, ByteView reply) {
    request.HasResponse = true;
    // True ends the request. False keeps it, marked as sent, for a further reply.
    if (request.ResponseHandler(reply)) {
        RemoveMessage(request);
    } else {
        request.MarkSent();
    }
}

}  // namespace vt
