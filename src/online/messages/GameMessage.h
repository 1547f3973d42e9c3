#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "online/messages/Replies.h"
#include "online/network/NetworkMode.h"
#include "platform/core/codec/BinaryForm.h"

namespace vt {

class GamePlayer;
class MessageReader;
class MessageWriter;
struct CarRecordSave;
struct DailyStarsData;
struct DailyStarsRecord;
struct InboxMessage;
struct LiverySetup;
struct SpeedHunterData;
struct StakeDataSet;
struct StakeRankItemData;
struct SupportTicketResult;
struct UserAdditionalData;
struct VeloRankState;

/// One request to the game servers, and the only writer and reader of their wire format. Main thread only.
///
///     network.SendMessage(GameMessage::Create(GameMessage::Type::Gift, OnGift)->Gift(code), MVNetwork::kUnique);
///
/// A builder fills `Data` and gives the message back. One that cannot write its fields leaves `Data` empty, and such a
/// message is never queued. A reader is static, takes a reply from its type byte on, and throws MalformedDataError when
/// that ends too soon.
class GameMessage : public std::enable_shared_from_this<GameMessage> {
public:
    /// The first byte of a message.
    enum class Type : uint8_t {
        Ok,
        Discovery,
        DiscoveryResponse,
        SendChatMessage,
        RecentMessages,
        NewChatMessage,
        GetLeaderboardNew = 12,
        LeaderboardResultNew,
        LeagueRace,
        GetLeagueRaces,
        SplitMessage,
        ChallengeJoin,
        ChallengeRace,
        FriendDataUpdate,
        GetFriends,
        SimpleStatus,
        GetFriendChallenges,
        FriendChallenge,
        GetDailyChallenge,
        MultiResponseWrapper,
        SeasonInfo,
        GetLeaderboardSpecial,
        MapAction = 29,
        MapState,
        MapInfo,
        MapReplay,
        GeoLocation,
        AuctionState,
        AuctionPurchase,
        SupportTicket = 37,
        RacePair,
        GetRacePairs,
        SpeedHunter,
        DailyStars,
        DailyStarsRecord,
        GetLeaderboardNew2,
        SeasonInfo2,
        VeloRank,
        LiveryShare,
        GetLiveryShare,
        FriendDataUpdateNew,
        SimpleStatusWithStrings,
        CreateSupportTicketNew,
        VeloRankStats,
        GetSpeedStakes,
        BetSpeedStake,
        RacePairNew,
        GetRacePairsNew,
        Gift,
        SpeedStakeLeaderboard,
    };

    using Ptr = std::shared_ptr<GameMessage>;
    /// True when the request is answered. False keeps it queued, to be sent again after the time-out.
    using MessageHandler = std::function<bool(ByteView reply)>;
    /// The parts of a long answer to send again. None asks for all of them.
    using PartIds = std::vector<uint16_t>;

    enum class FriendAction : uint8_t { UpdateOwnData, Add, Remove, Fetch };

    /// What a player publishes. A request about a friend leaves everything but the first two as it is.
    struct FriendUpdate {
        FriendAction action = FriendAction::UpdateOwnData;
        std::string otherID;
        std::string name;
        std::string plate;
        int32_t leagueScore = 0;
        uint32_t thWeek = 0;
        int32_t thScore = 0;
        std::string APNToken;
        std::string accessToken;
        bool accessTokenConfirmed = false;
        bool uniqueName = false;  ///< the server refuses a name that is taken
        MetaGame::ECard car{};
        int32_t level = 0;
        std::shared_ptr<UserAdditionalData> uad;
        int32_t gemValue = 0;
    };

    /// Travels as JSON with the player's own data.
    struct VariousStructure {
        float SpendingRMB = 0;
        std::string Created;
        int32_t ClaimDays = 0;
    };

    /// A message of the first type waits while one of the second is queued.
    static constexpr std::array<std::pair<Type, Type>, 2> MessageBlocking{
        {{Type::GetFriends, Type::FriendDataUpdate}, {Type::GetDailyChallenge, Type::ChallengeRace}}};
    /// A message that has gone unanswered more often than this makes the client look for its servers again.
    static constexpr int32_t ResendTimeout = 3;
    static constexpr float HTTPTimeout = 12;         ///< seconds
    static constexpr size_t kSplitHeaderBytes = 12;  ///< what a split part adds to its chunk

    /// Takes the next weak id.
    GameMessage(Type responseType, MessageHandler responseHandler, bool reliable, bool onlyHTTP);
    static Ptr Create(Type responseType, MessageHandler responseHandler = {}, bool reliable = true,
                      bool onlyHTTP = false);

    Ptr WithPriority(int32_t priority);
    /// Lets the message go before the access token is confirmed. Its bytes keep the checksum.
    Ptr UnmarkCRC();

    /// 1 in a debug build; otherwise 2 on Android and 0 elsewhere.
    static int8_t Platform();
    /// A stored local date; 0 when the server sent none.
    static int64_t ReadServerTimestamp(MessageReader& reader);

    template <class T>
    static Bytes ToBytes(const T& record) {
        return BinaryForm::Write(record);
    }

    template <class T>
    static T FromBytes(ByteView bytes) {
        return BinaryForm::Read<T>(bytes);
    }

    // The protocol's own messages (GameMessage.cpp).

    Ptr Discovery();
    static DiscoveryReply DiscoveryResponse(ByteView data);
    Ptr SplitMessage(int32_t identifier, uint16_t partIndex, uint16_t partCount, ByteView chunk);
    static SplitPart SplitMessage(ByteView data);
    static WrappedPart MultiResponseWrapper(ByteView data);

    // Chat, friends and leaderboards (GameMessageSocial.cpp).

    Ptr SendChatMessage(std::string_view message, std::string_view room, std::string_view recordID);
    Ptr RecentMessages(std::string_view roomId, const PartIds& missingIds = {});
    static ChatReply NewChatMessage(ByteView data);

    Ptr FriendDataUpdate(const FriendUpdate& update);
    Ptr FriendDataUpdateNew(const FriendUpdate& update, int32_t adminInboxID, std::string_view supportTicket,
                            std::string_view cjlh);
    static FriendReply FriendDataUpdate(ByteView data);
    Ptr GetFriends(const PartIds& missingIds);
    static uint8_t SimpleStatus(ByteView data);
    /// Gives the status, and appends to `strings`.
    static uint8_t SimpleStatusWithStrings(ByteView data, std::vector<std::string>& strings);

    Ptr GetLeaderboardNew(const PartIds& missingIds);
    Ptr GetLeaderboardSpecial(std::string_view special, std::string_view param, const PartIds& missingIds);
    static LeaderboardReply LeaderboardResultNew(ByteView data);

    // The account, shared liveries and support (GameMessageAccount.cpp).

    Ptr GeoLocation();
    static std::string GeoLocation(ByteView data);
    Ptr Gift(std::string_view code);
    /// None for an unknown code, and, with an error logged, for a gift that cannot be read.
    static std::shared_ptr<InboxMessage> Gift(ByteView data);
    Ptr SeasonInfo(uint32_t ID, int64_t EndTime, int32_t score);
    static SeasonReply SeasonInfo(ByteView data);

    Ptr LiveryShare(std::string_view userID, std::string_view plate, std::string_view name, const LiverySetup& livery,
                    std::string& liveryID);
    Ptr GetLiveryShare(std::string_view liveryID);
    static std::shared_ptr<LiverySetup> LiveryShare(ByteView data);

    Ptr SupportTicket(std::string_view id);
    /// Attaches the profile and its statistics.
    Ptr CreateSupportTicket(std::string_view message, std::string_view context);
    static void SupportTicket(ByteView data, SupportTicketResult& result);

    // Recorded runs (GameMessageRaces.cpp).

    Ptr LeagueRace(const CarRecordSave& save, bool writeHeader);
    static void LeagueRace(ByteView data, CarRecordSave& save, bool readHeader);
    /// `forceLive` asks for the runs of released builds.
    Ptr GetLeagueRaces(MetaGame::League league, int32_t race, bool forceLive);

    Ptr RacePair(const CarRecordSave& crs, const CarRecordSave& other, ByteView controlsData);
    static void RacePair(ByteView data, CarRecordSave& crs, CarRecordSave& other);
    Ptr GetRacePairs(MetaGame::League league, int32_t race);

    // Live events (GameMessageEvents.cpp, GameMessageStakes.cpp).

    Ptr DailyStars(const PartIds& missingIds);
    Ptr DailyStarsRecord(const DailyStarsData& dsd, const vt::DailyStarsRecord& dsr);
    /// Gives the challenge's id.
    static int64_t DailyStarsRecord(ByteView data, vt::DailyStarsRecord& record);

    Ptr VeloRank(VeloRankState& state, int32_t day);
    static std::shared_ptr<VeloRankState> VeloRank(ByteView data);

    /// Builds nothing for a room that holds no record of the player.
    Ptr SpeedHunter(const SpeedHunterData& room);
    static std::shared_ptr<SpeedHunterData> SpeedHunter(ByteView data);

    Ptr GetSpeedStakes(const std::vector<std::string>& IDs, int32_t myScore);
    Ptr BetSpeedStake(const std::vector<std::string>& IDs, std::string_view speedStakeID, std::string_view userID,
                      int8_t side, int32_t amount);
    static std::shared_ptr<StakeDataSet> GetSpeedStakes(ByteView data);
    Ptr SpeedStakeLeaderboard();
    static std::vector<std::shared_ptr<StakeRankItemData>> SpeedStakeLeaderboard(ByteView data);

    // Delivery (GameMessageDelivery.cpp).

    /// Takes the message off the client's queue.
    void Cancel();
    /// Also writes a checksum that was waiting for the access token.
    bool NeedToSend();
    bool NeedToDiscover() { return NeedToSend() && SentCount > ResendTimeout; }
    void MarkSent();
    /// Makes a reliable message due at once.
    void ResetCounters();
    /// Writes the checksum again, with the current access token.
    void ReCRC();
    /// Seconds after which an unanswered message is due again.
    static float Timeout();

    Type GetMessageType() const { return Data.empty() ? Type::Ok : GetOwnType(); }
    Type GetOwnType() const { return static_cast<Type>(Data.at(0)); }
    bool IsDiscovery() const { return ResponeType == Type::DiscoveryResponse; }
    bool IsMyResponse(ByteView data) const;

    int32_t Priority = 0;  ///< higher goes first
    bool IsCRCed = false;  ///< `Data` ends in a checksum, so the message waits for a confirmed access token
    bool HasResponse = false;
    MessageHandler ResponseHandler;
    bool Reliable;  ///< sent again until it is answered
    Type ResponeType;
    Bytes Data;
    uint8_t MessageWeakId;  ///< the second byte, which the reply repeats
    int64_t SentTime = 0;   ///< by MVNetwork::Milliseconds; 0 for never
    int32_t SentCount = 0;
    bool NeedToReCRC = false;  ///< the checksum was written without an access token
    NetworkMode Mode;

private:
    /// The account id of the current profile; empty when there is none.
    static std::string OwnID();
    /// The current profile, for the messages that make no sense without one.
    static const GamePlayer& Sender();

    MessageWriter Begin(Type type, size_t capacity = 0) const;
    MessageWriter BeginWithPlatform(Type type, size_t capacity = 0) const;
    Ptr Finish(MessageWriter& writer);
    Ptr FinishWithCRC(MessageWriter& writer);
    void WriteCRC(MessageWriter& writer);
    uint32_t GetSaltedCRC(ByteView bytes);

    static inline uint8_t messageCounter = 0;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
