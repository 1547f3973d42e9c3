/*
 * Handles the messages between players and around their profiles: chat lines, friend updates,
 * simple status replies and leaderboards. Requests are sized first, then written field by field.
 * Friend updates of both kinds share one writer and differ in what follows it. Replies are read
 * inside braced initialisers, which run from left to right, so the order of the members there is
 * also the order of the bytes. Lists that arrive in parts are requested with the ids still
 * missing.
 */
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "online/messages/BinaryStreamExtensions.h"
#include "online/messages/GameMessage.h"
#include "platform/core/date/DateText.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Collation.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/core/text/Unicode.h"
#include "progress/DailyRewards.h"
#include "race/record/CarRecordSave.h"
#include "social/chat/ChallengeChatUI.h"

namespace vt {

VT_RECORD(GameMessage::VariousStructure, SpendingRMB, Created, ClaimDays);

namespace {

/// The server sends a status's strings as UTF-16 to this version of the app and those that sort after it.
constexpr std::string_view kFirstUnicodeStatusVersion = "2.2.53(53)";
/// Room for the numbers and the short texts of a friend update.
constexpr size_t kFriendUpdateBytes = 512;

// Packs one switch per bit, from the lost lead in bit 0 to the challenge's end in bit 3. The
// shifts bind tighter than the bars, so a lost lead and a match together give 1 | 4 = 5.
uint8_t PushFlags(const GamePlayer& player) {
    return player.APNLostLead | player.APNFriendChallenge << 1 | player.APNMatch << 2 | player.APNChallengeEnd << 3;
}

// Writes the part that both friend requests have in common. Anything that only one of them sends
// has to follow this call, because a field inserted here shifts everything behind it in both
// messages.
void WriteFriendUpdate(MessageWriter& writer, const GameMessage::FriendUpdate& update, const GamePlayer& player) {
    // This byte and the zero after it stand where the reply has partId and partCount; from there
    // to the league score, request and reply run in the same order.
    writer.WriteAs<uint8_t>(update.action);
    writer.Write<uint8_t>(0);
    writer.WriteShortString(player.CloudKitID);
    writer.WriteShortString(update.otherID);
    writer.WriteShortStringUnicode(update.name);
    writer.WriteShortString(update.plate);
    writer.Write<int32_t>(update.leagueScore);

    writer.WriteShortString(update.APNToken);
    writer.WriteAs<uint8_t>(player.Language);
    writer.Write<uint8_t>(PushFlags(player));
    writer.WriteShortString(CloudKit::GetLocaleCountry());
    writer.Write<int8_t>(0);

    writer.WriteShortString(update.accessToken);
    writer.Write<bool>(update.accessTokenConfirmed);
    writer.Write<bool>(update.uniqueName);

    writer.WriteAs<uint16_t>(update.car);
    writer.WriteAs<uint16_t>(update.level);
    writer.WriteShortString(update.uad ? Json::Write(*update.uad) : "");
    writer.WriteShortString(GamePlayer::Version);
    // Sends how many friends there are, not who they are. The count is cut to 16 bits.
    writer.WriteAs<uint16_t>(player.FriendList.size());
    writer.Write<uint32_t>(update.thWeek);
    writer.Write<int32_t>(update.thScore);
    writer.Write<int32_t>(update.gemValue);
}

// A profile that cannot be described yields an empty text and a log entry, so the friend update
// still goes out. Without daily rewards the claimed days count as 0.
std::string VariousJson(const GamePlayer& player) {
    try {
        return Json::Write(GameMessage::VariousStructure{
            .SpendingRMB = player.SpendingRMB,
            .Created = FormatDate(DateTime::FromBinary(player.ProfileCreation)),
            .ClaimDays = player.DailyRewards ? player.DailyRewards->TotalClaimedTenDays : 0,
        });
    } catch (const std::exception& error) {
        Console::Error("Cannot describe the profile: {}", error.what());
        return "";
    }
}

}  // namespace

GameMessage::Ptr GameMessage::SendChatMessage(std::string_view message, std::string_view room,
                                              std::string_view recordID) {
    // The cut comes before the sizing, so the size is based on the line that is really sent. With
    // a limit of 100, a line of 130 loses its last 30 units.
    const std::string line = Utf16Substring(message, 0, ChallengeChatUI::MaxMessageLenght);
    MessageWriter writer = Begin(Type::SendChatMessage, MessageSize(8, room, recordID, ucstring{line}));

    // The line's id and the room's range are the server's to fill in.
    writer.Write<uint16_t>(0);
    writer.Write<uint16_t>(0);
    writer.Write<uint16_t>(0);
    writer.WriteShortString(room);
    writer.WriteShortString(recordID);
    writer.WriteShortStringUnicode(line);
    return Finish(writer);
}

// Names the room, the player and the ids of the lines still wanted, in that order.
GameMessage::Ptr GameMessage::RecentMessages(std::string_view roomId, const PartIds& missingIds) {
    MessageWriter writer = Begin(Type::RecentMessages, MessageSize(2, roomId, OwnID(), missingIds));
    writer.WriteShortString(roomId);
    writer.WriteShortString(OwnID());
    writer.WriteShortShorts(missingIds);
    return Finish(writer);
}

// Reads the same layout that SendChatMessage writes, with its three leading zeros now holding the
// line's id and the range of ids. An id of 0 means that no line follows: recordID and message then
// stay empty and only the range is of use.
ChatReply GameMessage::NewChatMessage(ByteView data) {
    MessageReader reader(data, MessageReader::kPlainHeader);
    // The three reads depend on the left-to-right order of a braced list. As arguments of an
    // ordinary function call they could run in any order and swap the ids.
    ChatReply reply{
        .responseId = reader.Read<uint16_t>(), .idsFrom = reader.Read<uint16_t>(), .idsTo = reader.Read<uint16_t>()};

    if (reply.responseId > 0) {
        reader.SkipShortString();  // the room
        reply.recordID = reader.ReadShortString();
        reply.message = reader.ReadShortStringUnicode();
    }
    return reply;
}

GameMessage::Ptr GameMessage::FriendDataUpdate(const FriendUpdate& update) {
    MessageWriter writer = BeginWithPlatform(Type::FriendDataUpdate, kFriendUpdateBytes);
    WriteFriendUpdate(writer, update, Sender());
    // Sits where FriendDataUpdateNew sends its profile JSON.
    writer.WriteShortStringUnicode("");
    return FinishWithCRC(writer);
}

GameMessage::Ptr GameMessage::FriendDataUpdateNew(const FriendUpdate& update, int32_t adminInboxID,
                                                  std::string_view supportTicket, std::string_view cjlh) {
    const GamePlayer& player = Sender();
    // Made before the writer, because its length goes into the size of the message.
    const std::string various = VariousJson(player);
    MessageWriter writer = BeginWithPlatform(Type::FriendDataUpdateNew,
                                             MessageSize(kFriendUpdateBytes, ucstring{various}, ucstring{cjlh}));

    WriteFriendUpdate(writer, update, player);
    // From here on the fields belong to this request alone. Both wide texts, this one and cjlh,
    // are counted separately in the size above, on top of the fixed room for the common part.
    writer.WriteShortStringUnicode(various);
    writer.Write<int32_t>(adminInboxID);
    writer.WriteShortString(supportTicket);
    writer.WriteShortString(CloudKit::GetVersionDescription());
    writer.Write<int32_t>(player.GiftIdx);
    writer.WriteShortStringUnicode(cjlh);
    return FinishWithCRC(writer);
}

// Each reply describes one friend and says which part of how many it is, which lets a caller work
// out which ids are missing.
FriendReply GameMessage::FriendDataUpdate(ByteView data) {
    MessageReader reader(data, MessageReader::kPlatformHeader);
    // The last member arrives as decimal text. Text that is not a number becomes 0 instead of
    // failing the reply. The members must stay in this order, as each one reads on from where the
    // one before it stopped.
    return {.partId = reader.Read<uint8_t>(),
            .partCount = reader.Read<uint8_t>(),
            .myID = reader.ReadShortString(),
            .otherID = reader.ReadShortString(),
            .name = reader.ReadShortStringUnicode(),
            .plate = reader.ReadShortString(),
            .leagueScore = reader.Read<int32_t>(),
            .activeTime = ParseNumber<int64_t>(reader.ReadShortString()).value_or(0)};
}

GameMessage::Ptr GameMessage::GetFriends(const PartIds& missingIds) {
    MessageWriter writer = BeginWithPlatform(Type::GetFriends, MessageSize(3, OwnID(), missingIds));
    writer.WriteShortString(OwnID());
    writer.WriteShortShorts(missingIds);
    return Finish(writer);
}

// Reads the single byte behind the plain header and ignores whatever follows it.
uint8_t GameMessage::SimpleStatus(ByteView data) {
    return MessageReader(data, MessageReader::kPlainHeader).Read<uint8_t>();
}

// Appends to the caller's list without clearing it, so strings from an earlier reply stay in front
// of the new ones.
uint8_t GameMessage::SimpleStatusWithStrings(ByteView data, std::vector<std::string>& strings) {
    MessageReader reader(data, MessageReader::kPlainHeader);
    const auto status = reader.Read<uint8_t>();
    // Has to agree with what the server chose for this version, or the strings would be read in
    // the wrong encoding. The version named by the constant is itself included, since equal texts
    // collate to 0.
    const bool unicode = Collate(CloudKit::GetVersionDescription(), kFirstUnicodeStatusVersion) >= 0;

    // The count is one byte, so a reply holds at most 255 strings. A count of 0 skips the loop and
    // leaves the list alone.
    for (int left = reader.Read<uint8_t>(); left > 0; --left) {
        strings.push_back(unicode ? reader.ReadShortStringUnicode() : reader.ReadShortString());
    }
    return status;
}

// In both leaderboard requests the platform follows the ids.

GameMessage::Ptr GameMessage::GetLeaderboardNew(const PartIds& missingIds) {
    MessageWriter writer = Begin(Type::GetLeaderboardNew2, MessageSize(3, missingIds, GamePlayer::Version));
    writer.WriteShortShorts(missingIds);
    writer.Write<int8_t>(Platform());
    writer.WriteShortString(GamePlayer::Version);
    return Finish(writer);
}

GameMessage::Ptr GameMessage::GetLeaderboardSpecial(std::string_view special, std::string_view param,
                                                    const PartIds& missingIds) {
    // The size names the same ids and texts as the writes below; only their order differs.
    MessageWriter writer = Begin(Type::GetLeaderboardSpecial, MessageSize(3, missingIds, special, param, OwnID()));
    writer.WriteShortShorts(missingIds);
    writer.Write<int8_t>(Platform());
    writer.WriteShortString(special);
    writer.WriteShortString(param);
    writer.WriteShortString(OwnID());
    return Finish(writer);
}

// Parses one row of a leaderboard. The members are read in the order listed, so moving one changes
// which bytes it gets. The car's number comes from outside and may be one this app does not know,
// which is why it goes through VerifyEnum, with COMINGSOON given as the substitute.
LeaderboardReply GameMessage::LeaderboardResultNew(ByteView data) {
    MessageReader reader(data, MessageReader::kPlainHeader);
    return {
        .position = reader.Read<uint8_t>(),
        .name = reader.ReadShortStringUnicode(),
        .plate = reader.ReadShortString(),
        .car = LHelp::VerifyEnum(static_cast<MetaGame::ECard>(reader.Read<uint16_t>()), MetaGame::ECard::COMINGSOON),
        .level = reader.Read<uint16_t>(),
        .score = reader.Read<int32_t>(),
        .count = reader.Read<uint16_t>(),
        .uad = CarRecordSave::ParseUAD(reader.ReadShortString())};
}

}  // namespace vt
