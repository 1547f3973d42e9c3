/*
 * Cuts outgoing requests into parts that fit a datagram, and joins the parts of long messages that
 * come in. PrepareSplitMessage keeps a request with its parts and the routine that sends them,
 * until AbandonParts or ForgetFinishedSplits drops the entry. Reassemble collects incoming chunks
 * by index and passes the joined bytes to ProcessLater, so that they are handled like any
 * datagram; DropStaleParts clears what has stopped growing.
 */
#include <algorithm>

#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/network/MVNetwork.h"
#include "platform/device/Device.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

constexpr size_t kChunkBytes = MVNetwork::MAXUDPSIZE - GameMessage::kSplitHeaderBytes;

// The values of Game::TCNSplitLevel above 0, where parts are as reliable as their request.
constexpr int kAlwaysReliableParts = 1;
constexpr int kHTTPInsteadOfParts = 2;

int32_t NewSplitIdentifier(const GameMessage& gm) {
    const std::string account = Game::gamePlayer ? Game::gamePlayer->CloudKitID : "";
    // The time is part of the hash, so that cutting the same message again does not reuse its
    // identifier.
    return LHelp::StringToHash(
        fmt::format("{}{}{}{}", account, Device::Current().uniqueId, gm.MessageWeakId, Time::RealNow()));
}

std::vector<GameMessage::Ptr> CutIntoParts(const GameMessage& gm) {
    const int32_t identifier = NewSplitIdentifier(gm);
    // Rounds up: two full chunks give 2 parts, and one byte more gives 3. No data gives no parts.
    const auto count = static_cast<uint16_t>((gm.Data.size() + kChunkBytes - 1) / kChunkBytes);
    const bool reliable = gm.Reliable || Game::TCNSplitLevel >= kAlwaysReliableParts;

    std::vector<GameMessage::Ptr> parts;
    for (uint16_t index = 0; index < count; ++index) {
        const ByteView rest = ByteView(gm.Data).subspan(index * kChunkBytes);
        parts.push_back(GameMessage::Create(GameMessage::Type::Ok, {}, reliable)
                            ->SplitMessage(identifier, index, count, rest.first(std::min(rest.size(), kChunkBytes))));
    }
    return parts;
}

}  // namespace

bool MVNetwork::PrepareSplitMessage(const GameMessage::Ptr& gm) {
    // False means that no parts were made and that the request itself has been switched to HTTP.
    if (Game::TCNSplitLevel >= kHTTPInsteadOfParts) {
        gm->Mode = NetworkMode::HTTP;
        return false;
    }

    const std::vector<GameMessage::Ptr> parts = CutIntoParts(*gm);
    splitMessages.push_back({gm, parts, StartRoutine(SendSplitMessages(parts))});
    return true;
}

Routine MVNetwork::SendSplitMessages(std::vector<GameMessage::Ptr> parts) {
    // The queue is being walked just now.
    co_await NextFrame();
    for (GameMessage::Ptr& part : parts) {
        SendMessage(std::move(part));
    }
}

bool MVNetwork::IsBeingSplit(const GameMessage::Ptr& gm) const {
    return std::ranges::count(splitMessages, gm, &SplitRequest::request) > 0;
}

void MVNetwork::AbandonParts(const GameMessage::Ptr& gm) {
    const auto split = std::ranges::find(splitMessages, gm, &SplitRequest::request);
    if (split == splitMessages.end()) {
        return;
    }

    // The sender stops first, or it could still queue parts after they were removed below.
    split->sender.Stop();
    for (const GameMessage::Ptr& part : split->parts) {
        RemoveMessage(*part);
    }
    splitMessages.erase(split);
}

void MVNetwork::ForgetFinishedSplits() {
    std::erase_if(splitMessages, [this](const SplitRequest& split) {
        // Both tests are needed: before the sender has run, its parts are not queued either and
        // would look finished.
        return split.sender.IsDone() && std::ranges::none_of(split.parts, std::bind_front(&MVNetwork::IsQueued, this));
    });
}

void MVNetwork::Reassemble(SplitPart part) {
    // This also refuses a count of 0, since no index is below it.
    if (part.index >= part.count) {
        return;
    }

    auto message = std::ranges::find_if(splitMessagesRecv, [&](const vt::SplitMessage& begun) {
        return begun.weakId == part.weakId && begun.identifier == part.identifier;
    });
    if (message == splitMessagesRecv.end()) {
        message = splitMessagesRecv.insert(message, {part.weakId, part.identifier, part.count});
    }
    // The count of the first part to arrive is binding, whatever a later part claims.
    if (part.index >= message->partCount) {
        return;
    }

    // A repeated part changes nothing in the map, so the size reaches the count only when every
    // index is there. With 3 parts, the indices 0, 2, 2 give a size of 2, and 1 completes it.
    message->bytes.try_emplace(part.index, std::move(part.chunk));
    message->time = Time::RealNow();
    if (message->bytes.size() == message->partCount) {
        ProcessLater(message->Join());
        splitMessagesRecv.erase(message);
    }
}

// The wait is measured from the latest part, so a long message that still grows is kept.
void MVNetwork::DropStaleParts() {
    const float patience = GameMessage::Timeout() * static_cast<float>(Game::NetworkFallbackCount);
    std::erase_if(splitMessagesRecv,
                  [patience](const vt::SplitMessage& message) { return Time::RealNow() - message.time > patience; });
}

}  // namespace vt
