/*
 * Keeps the queue of outgoing messages and walks it in each late frame. OnLateFrame restarts a
 * lost connection, processes what has arrived and then sends what is due: over HTTP, as one
 * datagram or in parts. Sending does not itself take a message off the queue. An unreliable one is
 * noted in messagesToRemove and dropped at the end of the frame, while the others stay to be sent
 * again until something removes them. A running race can hold back both processing and sending.
 */
#include "online/network/MVNetwork.h"

#include <algorithm>

#include "game/controller/Game.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vt {

VT_ENUM(NetworkMode, UDP, HTTP);
VT_ENUM(MVNetwork::State, NONETWORK, DISCOVERING, DISCOVERED);
VT_CLASS(MVNetwork, MPBehaviour, singleton);

void MVNetwork::SendMessage(GameMessage::Ptr message, bool uniqueType) {
    if (message->Data.empty()) {
        return;
    }

    // Both types must match, so two requests that await the same type of reply but differ in their
    // own type can be queued together.
    const auto isOfItsKind = [&](const GameMessage::Ptr& queued) {
        return queued->ResponeType == message->ResponeType && queued->GetOwnType() == message->GetOwnType();
    };
    if (uniqueType && std::ranges::any_of(messages, isOfItsKind)) {
        Console::Warning("Ignoring message because of uniques.");
        return;
    }
    messages.push_back(std::move(message));
}

void MVNetwork::Send(GameMessage::Ptr message, bool uniqueType) {
    Singleton<MVNetwork>::DoIfNotNull([&](MVNetwork& network) { network.SendMessage(std::move(message), uniqueType); });
}

void MVNetwork::RemoveMessage(const GameMessage& gm) {
    std::erase_if(messages, [&](const GameMessage::Ptr& queued) { return queued.get() == &gm; });
}

void MVNetwork::ClearMessages() {
    messages.clear();
    messagesToProcess.clear();

    // Of the three lists only `arrived` is shared with the sockets' threads, so the lock covers
    // nothing else.
    const std::scoped_lock lock(_sync);
    arrived.clear();
}

bool MVNetwork::HasMessageOfType(GameMessage::Type type) const {
    return std::ranges::count(messages, type, &GameMessage::GetMessageType) > 0;
}

bool MVNetwork::HasActiveMessageOfType(GameMessage::Type type) const {
    return std::ranges::any_of(
        messages, [type](const GameMessage::Ptr& gm) { return gm->GetMessageType() == type && !gm->HasResponse; });
}

int64_t MVNetwork::Milliseconds() {
    // The added 1 keeps the result above 0 from the very start: 0 s gives 1, and 1.5 s gives 1501.
    return static_cast<int64_t>(Time::RealNow() * 1000.0) + 1;
}

std::string MVNetwork::MessageListReport() const {
    std::string report;
    for (const GameMessage::Ptr& gm : messages) {
        report += EnumName(gm->GetMessageType()) + ",";
    }
    return report;
}

void MVNetwork::OnDestroy() {
    // A second client destroys itself as it wakes, and must not cancel the first one's request.
    if (udpDiscovery || state != State::NONETWORK) {
        Close();
    }
    MPBehaviour::OnDestroy();
}

void MVNetwork::OnLateFrame() {
    if (!IsReachable()) {
        return;
    }
    // lastRestartTime begins at the lowest float, so the first connection need not wait for the
    // timeout. A request in flight holds the restart back, because Restart stops all routines,
    // that request's included.
    if (state == State::NONETWORK && Time::RealNow() - lastRestartTime > GameMessage::Timeout() && !IsHTTPSending()) {
        Restart(false);
    }

    const bool racing = IsRaceRunning();
    DropStaleParts();
    if (!racing) {
        ProcessPendingMessages();
    }

    // A discovery request can leave the queue unanswered, for example through ClearMessages.
    // Without a restart the state would then stay DISCOVERING with nothing left to end it.
    if (state == State::DISCOVERING && !HasMessageOfType(GameMessage::Type::Discovery)) {
        Restart(false);
    }
    SendDueMessages(racing);

    ForgetFinishedSplits();
    // Removal waits until the walk in SendDueMessages is over, since erasing from the vector
    // during its loop would invalidate the iterators.
    for (const GameMessage::Ptr& sent : messagesToRemove) {
        RemoveMessage(*sent);
    }
    messagesToRemove.clear();
}

bool MVNetwork::IsReachable() {
    if (Time::RealNow() - lastReachabilityTest > GameMessage::Timeout() / 2) {
        lastReachabilityTest = Time::RealNow();
        reachable = Reachability::IsReachable();
    }
    return reachable;
}

bool MVNetwork::IsRaceRunning() {
    return Game::NoNetworkInRace && Game::CurrentRaceStage() == Game::RaceStage::Running;
}

void MVNetwork::SendDueMessages(bool racing) {
    const auto goesFirst = [](const GameMessage::Ptr& a, const GameMessage::Ptr& b) {
        return a->Priority > b->Priority;
    };
    if (!std::ranges::is_sorted(messages, goesFirst)) {
        // Stable, so that messages of equal priority keep the order in which they were queued. The
        // order can break between frames, as a failed HTTP request lowers its message's priority.
        std::ranges::stable_sort(messages, goesFirst);
    }

    for (const GameMessage::Ptr& gm : messages) {
        if (state != State::DISCOVERED && !gm->IsDiscovery()) {
            continue;
        }
        // With no network the walk goes on: only then does a discovery request get past its fourth send.
        if (gm->NeedToDiscover() && state != State::NONETWORK) {
            state = State::NONETWORK;
            return;
        }
        if (gm->NeedToSend() && !racing) {
            Transmit(gm);
        }
    }
}

// HTTP, chosen by the client or by the message itself, takes any size. Otherwise 512 bytes still
// go as one datagram, and 513 are cut into parts unless that is already under way.
void MVNetwork::Transmit(const GameMessage::Ptr& gm) {
    if (Mode == NetworkMode::HTTP || gm->Mode == NetworkMode::HTTP) {
        HTTPRequest(gm, GetHost(gm->IsDiscovery()));
        gm->MarkSent();
        DropIfUnreliable(gm);
    } else if (gm->Data.size() <= MAXUDPSIZE) {
        SendDatagram(gm);
    } else if (!IsBeingSplit(gm) && PrepareSplitMessage(gm)) {
        gm->MarkSent();
    }
}

void MVNetwork::SendDatagram(const GameMessage::Ptr& gm) {
    const std::optional<Link>& link = gm->IsDiscovery() ? udpDiscovery : udpWork;
    if (!link) {
        // Falling back to NONETWORK is what makes OnLateFrame open the connection again.
        state = State::NONETWORK;
        return;
    }

    const Host host = GetHost(gm->IsDiscovery());
    Console::Info("Sending message: {} {}:{} {}", EnumName(gm->GetOwnType()), host.name, host.port, Time::RealNow());
    try {
        link->socket->Send(link->server, gm->Data);
        DropIfUnreliable(gm);
    } catch (const SocketError& error) {
        LoseNetwork(error);
    }
    // A failed attempt is marked too, so the resend rules treat it like any other. After an
    // exception an unreliable message also stays queued, because DropIfUnreliable was skipped.
    gm->MarkSent();
}

void MVNetwork::DropIfUnreliable(const GameMessage::Ptr& sent) {
    if (!sent->Reliable) {
        messagesToRemove.push_back(sent);
    }
}

bool MVNetwork::IsQueued(const GameMessage::Ptr& gm) const {
    return std::ranges::find(messages, gm) != messages.end();
}

const bool MVNetwork::forgotten =
    Engine::RestoreAtEnd(Mode, SkipTimeCorrection, WorkChoiceBase, DiagProcessingCounter, DiagProcessingCounterPrev,
                         IsHTTPSendingValue, cancellingHTTP, LastHTTPSending, lastHTTPFrameCount, DiagLastProcessing);

}  // namespace vt
