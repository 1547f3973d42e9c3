/*
 * Builds and parses the messages for location, gifts, the season, shared liveries and support
 * tickets. Builders write their fields in wire order after a three-byte header and finish without
 * a checksum, except for a season score sent with an account. Readers must take or skip every
 * field in the order it was sent, starting after a header of two or three bytes that depends on
 * the reply. The support ticket's reader fills a result owned by the caller, while the others
 * return a new value.
 */
#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniAmountList.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiverySetup.h"
#include "online/CloudKit.h"
#include "online/SupportTicket.h"
#include "online/messages/BinaryStreamExtensions.h"
#include "online/messages/GameMessage.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "social/InboxMessage.h"

namespace vt {
namespace {

/// Only this word resets a profile, so that a stray byte cannot.
constexpr std::string_view kResetProfileWord = "WSDXABEHJRHA";

}  // namespace

GameMessage::Ptr GameMessage::GeoLocation() {
    // The request consists of its three header bytes alone.
    MessageWriter writer = BeginWithPlatform(Type::GeoLocation);
    return Finish(writer);
}

std::string GameMessage::GeoLocation(ByteView data) {
    // The reply lacks the platform byte that the request has, hence the plain header.
    return MessageReader(data, MessageReader::kPlainHeader).ReadShortString();
}

GameMessage::Ptr GameMessage::Gift(std::string_view code) {
    const std::string version = CloudKit::GetVersionDescription();
    // The 3 stands for the type, weak id and platform bytes. Each text adds a two-byte count: a
    // version of 5 bytes, an id of 10 and a code of 8 ASCII letters make 3 + 7 + 12 + 18 = 40.
    MessageWriter writer = BeginWithPlatform(Type::Gift, MessageSize(3, version, OwnID(), ucstring{code}));
    writer.WriteShortString(version);
    writer.WriteShortString(OwnID());
    writer.WriteShortStringUnicode(code);
    return Finish(writer);
}

std::shared_ptr<InboxMessage> GameMessage::Gift(ByteView data) {
    // This read is outside the try block, so a reply that is cut short still throws; only a
    // failure to read the JSON turns into null.
    const std::string json = MessageReader(data, MessageReader::kPlatformHeader).ReadShortStringUnicode();
    if (json.empty()) {
        return nullptr;
    }

    try {
        return Json::Read<std::shared_ptr<InboxMessage>>(json);
    } catch (const MalformedDataError& error) {
        Console::Error("Cannot read a gift: {}", error.what());
        return nullptr;
    }
}

GameMessage::Ptr GameMessage::SeasonInfo(uint32_t ID, int64_t EndTime, int32_t score) {
    const std::string account = OwnID();
    const std::string end = std::to_string(EndTime);

    // The 15 bytes are the header's 3, 4 each for `ID` and `score`, and 4 for a checksum that may
    // follow.
    MessageWriter writer = BeginWithPlatform(Type::SeasonInfo2, MessageSize(15, GamePlayer::Version, account, end));
    writer.WriteShortString(GamePlayer::Version);
    writer.WriteShortString(account);
    writer.Write<uint32_t>(ID);
    // The end time travels as decimal text, which the reader below turns back with ReadDecimal.
    writer.WriteShortString(end);
    writer.Write<int32_t>(score);
    // Without an account no checksum is added, so `IsCRCed` stays false and the message does not
    // wait for a confirmed access token.
    return account.empty() ? Finish(writer) : FinishWithCRC(writer);
}

SeasonReply GameMessage::SeasonInfo(ByteView data) {
    MessageReader reader(data, MessageReader::kPlatformHeader);
    reader.SkipShortString();
    // The initializers run from left to right, so the id is read before the end time, as on the
    // wire.
    const SeasonReply reply{.ID = reader.Read<uint32_t>(), .EndTime = reader.ReadDecimal()};
    reader.Skip(sizeof(int32_t));
    return reply;
}

GameMessage::Ptr GameMessage::LiveryShare(std::string_view userID, std::string_view plate, std::string_view name,
                                          const LiverySetup& livery, std::string& liveryID) {
    // The id is a hash of the livery's JSON, the salt, the user, the plate and the name, so
    // sharing the same livery again under the same details gives the same id. It is handed out
    // here, before any reply arrives.
    liveryID = Compression::Md5Sum(
        fmt::format("{}{}{}{}{}", Json::Write(livery), Game::settings().LiveryShareSalt, userID, plate, name));
    const Bytes painted = livery.Serialize();

    MessageWriter writer =
        BeginWithPlatform(Type::LiveryShare, MessageSize(3, liveryID, userID, plate, ucstring{name}, painted));
    writer.WriteShortString(liveryID);
    writer.WriteShortString(userID);
    writer.WriteShortString(plate);
    writer.WriteShortStringUnicode(name);
    // More than 65535 bytes spoil the message and leave `Data` empty, although `liveryID` has been
    // set by then.
    writer.WriteShortBytes(painted);
    return Finish(writer);
}

GameMessage::Ptr GameMessage::GetLiveryShare(std::string_view liveryID) {
    MessageWriter writer = BeginWithPlatform(Type::GetLiveryShare, MessageSize(3, liveryID));
    writer.WriteShortString(liveryID);
    return Finish(writer);
}

std::shared_ptr<LiverySetup> GameMessage::LiveryShare(ByteView data) {
    MessageReader reader(data, MessageReader::kPlatformHeader);
    reader.SkipShortString();  // the livery's id
    reader.SkipShortString();  // the author's
    std::string plate = reader.ReadShortString();
    std::string name = reader.ReadShortStringUnicode();

    const std::shared_ptr<LiverySetup> livery = LiverySetup::Deserialize(reader.ReadShortBytes());
    // Deserialize can give null, which is passed on. Otherwise the author's details come from the
    // message's own fields, not from the block.
    if (livery) {
        livery->AuthorName = std::move(name);
        livery->AuthorPlate = std::move(plate);
    }
    return livery;
}

GameMessage::Ptr GameMessage::SupportTicket(std::string_view id) {
    MessageWriter writer = BeginWithPlatform(Type::SupportTicket, MessageSize(3, id));
    writer.WriteShortString(id);
    return Finish(writer);
}

GameMessage::Ptr GameMessage::CreateSupportTicket(std::string_view message, std::string_view context) {
    const Bytes profile = Compression::CompressZip(Json::Write(Game::gamePlayer));
    const Bytes statistics = Compression::CompressZip(Json::Write(Game::lowImportantData));

    MessageWriter writer = BeginWithPlatform(Type::CreateSupportTicketNew,
                                             MessageSize(7, ucstring{message}, ucstring{context}, profile, statistics));
    writer.WriteShortStringUnicode(message);
    writer.WriteShortStringUnicode(context);
    // A short block would spoil the ticket as soon as the compressed profile passed 65535 bytes.
    writer.WriteLongBytes(profile);
    writer.WriteLongBytes(statistics);
    return Finish(writer);
}

void GameMessage::SupportTicket(ByteView data, SupportTicketResult& result) {
    MessageReader reader(data, MessageReader::kPlainHeader);
    // Fields go straight into `result`, so an exception on a reply that ends too soon leaves it
    // partly filled.
    result.Id = reader.ReadShortString();
    result.Resolved = reader.Read<int8_t>();
    result.Message = reader.ReadShortStringUnicode();
    result.Plate = reader.ReadShortString();
    result.Gems = reader.Read<int32_t>();
    result.ForceTrophiesCount = reader.Read<int32_t>();
    // A count of zero or less means that no trophies are forced.
    result.ForceTrophies = result.ForceTrophiesCount > 0;

    // The text is consumed whether or not it matches, which keeps the flags after it in place.
    result.WsdxaBehjrha = reader.ReadShortString() == kResetProfileWord;
    result.ResetChallenges = reader.Read<bool>();
    // One byte lies unused between the flags; without this skip the next three would each be read
    // one place early.
    reader.Skip(1);
    result.ResetSeason = reader.Read<bool>();
    result.ResetSpecialDeals = reader.Read<bool>();
    result.ResetTrophyHunt = reader.Read<bool>();

    // Older servers stop at either of these places.
    if (!reader.AtEnd()) {
        // These two flags come together or not at all: a reply that ends between them throws.
        result.GooglePlayLoadOption = reader.Read<bool>();
        result.AWSStrongLoadOption = reader.Read<bool>();
    }
    // A missing text and an empty one are treated alike and leave `Rewards` untouched. Unlike in
    // Gift, an error in the JSON goes on to the caller.
    if (const std::string rewards = reader.AtEnd() ? "" : reader.ReadShortString(); !rewards.empty()) {
        result.Rewards = Json::Read<UniAmountList>(rewards).Items;
    }
}

}  // namespace vt
