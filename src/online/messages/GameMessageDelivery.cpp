/*
 * Decides when a message may go out and recognises the reply that belongs to it. MVNetwork
 * supplies the clock, the message list and the transport state, while SentTime ties the methods
 * together: zero means never sent, MarkSent stamps it, NeedToSend measures the time-out from it
 * and ResetCounters moves it back.
 */
#include <algorithm>

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/messages/GameMessage.h"
#include "online/network/MVNetwork.h"

namespace vt {
namespace {

/// Keeps the arithmetic in range, whatever the remote settings say.
constexpr double kLongestTimeoutMilliseconds = 1e15;

int64_t TimeoutMilliseconds() {
    return static_cast<int64_t>(std::clamp(GameMessage::Timeout() * 1000.0, 0.0, kLongestTimeoutMilliseconds));
}

// A rule (A, B) holds back type A while the network has a message of type B. Without a network
// nothing is blocked.
bool IsBlocked(GameMessage::Type type) {
    const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance();
    return network && std::ranges::any_of(GameMessage::MessageBlocking, [&](const auto& rule) {
               return rule.first == type && network->HasMessageOfType(rule.second);
           });
}

}  // namespace

void GameMessage::Cancel() {
    Singleton<MVNetwork>::DoIfNotNull([this](MVNetwork& network) { network.RemoveMessage(*this); });
}

bool GameMessage::NeedToSend() {
    if (IsCRCed) {
        const GamePlayer* player = Game::gamePlayer.get();
        const bool waitsForToken = player ? !player->AccessTokenConfirmed : NeedToReCRC;
        if (waitsForToken) {
            return false;
        }
        // Reached only with a player whose token is confirmed, because without a player a pending
        // ReCRC returns above.
        if (NeedToReCRC) {
            ReCRC();
        }
    }

    const bool transportBusy = MVNetwork::Mode == NetworkMode::HTTP && MVNetwork::IsHTTPSending();
    if (transportBusy || IsBlocked(GetMessageType())) {
        return false;
    }
    return SentTime == 0 || (Reliable && MVNetwork::Milliseconds() - SentTime > TimeoutMilliseconds());
}

void GameMessage::MarkSent() {
    SentTime = MVNetwork::Milliseconds();
    ++SentCount;
}

void GameMessage::ResetCounters() {
    SentCount = 0;
    // An unreliable message is due only while it counts as never sent.
    if (SentTime != 0) {
        // Lands one millisecond past the time-out: with 5 s the age is 5001, and 5001 > 5000 makes
        // a reliable message due.
        SentTime = MVNetwork::Milliseconds() - TimeoutMilliseconds() - 1;
    }
}

float GameMessage::Timeout() {
    return Game::NetworkUPDTimeout;
}

bool GameMessage::IsMyResponse(ByteView data) const {
    return data.size() >= 2 && data[0] == static_cast<uint8_t>(ResponeType) && data[1] == MessageWeakId;
}

}  // namespace vt
