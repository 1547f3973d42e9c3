/*
 * Builds and parses the protocol's own messages and holds the steps that other builders share. A
 * builder starts with Begin, which writes the type byte and the weak id, adds its fields, and ends
 * with Finish, which puts the bytes into `Data`, or with FinishWithCRC, which first appends a
 * checksum salted with the access token. Without a token the checksum is zero and `NeedToReCRC` is
 * set, so that ReCRC can replace the last four bytes later.
 */
#include "online/messages/GameMessage.h"

#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/messages/BinaryStreamExtensions.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/core/text/Unicode.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

namespace vt {

VT_ENUM(GameMessage::Type, Ok, Discovery, DiscoveryResponse, SendChatMessage, RecentMessages, NewChatMessage,
        GetLeaderboardNew, LeaderboardResultNew, LeagueRace, GetLeagueRaces, SplitMessage, ChallengeJoin, ChallengeRace,
        FriendDataUpdate, GetFriends, SimpleStatus, GetFriendChallenges, FriendChallenge, GetDailyChallenge,
        MultiResponseWrapper, SeasonInfo, GetLeaderboardSpecial, MapAction, MapState, MapInfo, MapReplay, GeoLocation,
        AuctionState, AuctionPurchase, SupportTicket, RacePair, GetRacePairs, SpeedHunter, DailyStars, DailyStarsRecord,
        GetLeaderboardNew2, SeasonInfo2, VeloRank, LiveryShare, GetLiveryShare, FriendDataUpdateNew,
        SimpleStatusWithStrings, CreateSupportTicketNew, VeloRankStats, GetSpeedStakes, BetSpeedStake, RacePairNew,
        GetRacePairsNew, Gift, SpeedStakeLeaderboard);

namespace {

constexpr int8_t kOtherPlatform = 0;
constexpr int8_t kDebugPlatform = 1;
constexpr int8_t kAndroidPlatform = 2;

constexpr int64_t kMillisecondsPerSecond = 1000;
/// The last day of the year 9999, less a margin for time zones.
constexpr int64_t kLatestUnixSeconds = 253'402'128'000;

int64_t StoredDateOf(int64_t unixSeconds) {
    // The check precedes the multiplication, which keeps the product near 2.5e14 at most, far
    // inside 64 bits. A date out of range becomes 0, the same as none.
    if (unixSeconds < 0 || unixSeconds > kLatestUnixSeconds) {
        return 0;
    }
    return LHelp::FromTimestamp(unixSeconds * kMillisecondsPerSecond, false).ToBinary();
}

}  // namespace

// The counter is a single byte and is raised before use, so ids run from 1 to 255, then 0, and
// messages 256 apart share one.
GameMessage::GameMessage(Type responseType, MessageHandler responseHandler, bool reliable, bool onlyHTTP)
    : ResponseHandler(std::move(responseHandler)),
      Reliable(reliable),
      ResponeType(responseType),
      MessageWeakId(++messageCounter),
      Mode(onlyHTTP ? NetworkMode::HTTP : NetworkMode::UDP) {}

GameMessage::Ptr GameMessage::Create(Type responseType, MessageHandler responseHandler, bool reliable, bool onlyHTTP) {
    return std::make_shared<GameMessage>(responseType, std::move(responseHandler), reliable, onlyHTTP);
}

GameMessage::Ptr GameMessage::WithPriority(int32_t priority) {
    Priority = priority;
    // The message must already belong to a shared_ptr, as Create arranges, or shared_from_this
    // throws.
    return shared_from_this();
}

GameMessage::Ptr GameMessage::UnmarkCRC() {
    // Call this after the builder, since WriteCRC sets the flag.
    IsCRCed = false;
    return shared_from_this();
}

int8_t GameMessage::Platform() {
    // Debug is tested first, so a debug build on Android gives 1, not 2.
    if (Device::Current().isDebugBuild) {
        return kDebugPlatform;
    }
    return Device::IsAndroid() ? kAndroidPlatform : kOtherPlatform;
}

int64_t GameMessage::ReadServerTimestamp(MessageReader& reader) {
    // The time arrives as decimal text. Unlike ReadDecimal, text that is not a number gives 0 here
    // instead of an exception.
    const auto seconds = ParseNumber<int64_t>(reader.ReadShortString());
    return seconds ? StoredDateOf(*seconds) : 0;
}

GameMessage::Ptr GameMessage::Discovery() {
    MessageWriter writer = Begin(Type::Discovery);
    return Finish(writer);
}

DiscoveryReply GameMessage::DiscoveryResponse(ByteView data) {
    MessageReader reader(data, MessageReader::kPlainHeader);
    DiscoveryReply reply;

    reply.servers.resize(reader.Read<uint8_t>());
    for (WorkServer& server : reply.servers) {
        server.slot = reader.Read<uint8_t>();
        server.address = reader.ReadShortString();
        server.port = reader.Read<uint16_t>();
    }

    // A reply may end after the server list, in which case the timestamp stays as constructed.
    if (!reader.AtEnd()) {
        reply.timestamp = StoredDateOf(reader.Read<uint32_t>());
    }
    return reply;
}

GameMessage::Ptr GameMessage::SplitMessage(int32_t identifier, uint16_t partIndex, uint16_t partCount, ByteView chunk) {
    // The 12 extra bytes are the type, the weak id, two 16-bit part numbers, the 32-bit identifier
    // and the chunk's 16-bit count: 1 + 1 + 2 + 2 + 4 + 2. A chunk of 100 bytes makes a message of
    // 112.
    MessageWriter writer = Begin(Type::SplitMessage, kSplitHeaderBytes + chunk.size());
    writer.Write<uint16_t>(partIndex);
    writer.Write<uint16_t>(partCount);
    writer.Write<int32_t>(identifier);
    writer.WriteShortBytes(chunk);
    return Finish(writer);
}

SplitPart GameMessage::SplitMessage(ByteView data) {
    MessageReader reader(data, MessageReader::kPlainHeader);
    // The reader has already skipped the weak id, so it comes from `data` itself. Braced
    // initializers are evaluated from left to right, which makes their order the wire order.
    return {.weakId = data[1],
            .index = reader.Read<uint16_t>(),
            .count = reader.Read<uint16_t>(),
            .identifier = reader.Read<int32_t>(),
            .chunk = reader.ReadShortBytes()};
}

WrappedPart GameMessage::MultiResponseWrapper(ByteView data) {
    MessageReader reader(data, MessageReader::kPlainHeader);
    return {.id = reader.Read<uint16_t>(), .count = reader.Read<uint16_t>(), .content = reader.ReadShortBytes()};
}

void GameMessage::ReCRC() {
    // Cleared before the checksum is computed, because GetSaltedCRC sets it again if there is
    // still no token.
    NeedToReCRC = false;

    MessageWriter writer;
    // `Data` must end in a four-byte checksum here; those bytes are dropped before the new sum is
    // taken over the rest.
    writer.WriteBytes(ByteView(Data).first(Data.size() - sizeof(uint32_t)));
    FinishWithCRC(writer);
}

std::string GameMessage::OwnID() {
    return Game::gamePlayer ? Game::gamePlayer->CloudKitID : std::string();
}

const GamePlayer& GameMessage::Sender() {
    if (!Game::gamePlayer) {
        throw std::logic_error("This message needs a profile");
    }
    return *Game::gamePlayer;
}

MessageWriter GameMessage::Begin(Type type, size_t capacity) const {
    MessageWriter writer;
    writer.Reserve(capacity);
    writer.WriteAs<uint8_t>(type);
    writer.Write<uint8_t>(MessageWeakId);
    return writer;
}

MessageWriter GameMessage::BeginWithPlatform(Type type, size_t capacity) const {
    MessageWriter writer = Begin(type, capacity);
    writer.Write<int8_t>(Platform());
    return writer;
}

GameMessage::Ptr GameMessage::Finish(MessageWriter& writer) {
    // A spoilt message ends up with empty `Data`, which GetMessageType reports as Ok.
    Data = writer.IsSpoilt() ? Bytes() : writer.Take();
    return shared_from_this();
}

GameMessage::Ptr GameMessage::FinishWithCRC(MessageWriter& writer) {
    WriteCRC(writer);
    return Finish(writer);
}

void GameMessage::WriteCRC(MessageWriter& writer) {
    // The sum covers everything written so far, the two header bytes included, so no field may
    // follow it.
    writer.Write<uint32_t>(GetSaltedCRC(writer.View()));
    IsCRCed = true;
}

uint32_t GameMessage::GetSaltedCRC(ByteView bytes) {
    const std::u16string key = Game::gamePlayer ? ToUtf16(Game::gamePlayer->AccessToken) : std::u16string();
    // Returning here also keeps the modulo below from dividing by zero.
    if (key.empty()) {
        NeedToReCRC = true;
        return 0;
    }

    uint32_t sum = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The low byte of each key unit is used, and the key repeats. With the key "AB", the bytes
        // 1, 2, 3 give 0x40 + 0x40 + 0x42 = 194.
        sum += bytes[i] ^ static_cast<uint8_t>(key[i % key.size()]);
    }
    return sum;
}

// Initialized for its side effect on the counter: the first message of the next engine gets the
// weak id 1 again.
const bool GameMessage::forgotten = Engine::RestoreAtEnd(messageCounter);

}  // namespace vt
