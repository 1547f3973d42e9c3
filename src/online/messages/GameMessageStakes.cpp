/*
 * Exchanges the speed stake event with the server: fetching stakes, betting on one and fetching
 * the ranking. Each request names the event, starts with a platform header and ends with a CRC.
 * Replies are unpacked by small readers that ReadList calls once per element, and one ranking row
 * reader serves both the stakes reply and the separate leaderboard. All readers advance the same
 * cursor, so their order of calls is the message format.
 */
#include "events/StakeData.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/messages/BinaryStreamExtensions.h"
#include "online/messages/GameMessage.h"

namespace vt {
namespace {

constexpr size_t kRequestBytes = 512;

// The settings must have a SpeedStakeEvent by the time any of these requests is built, since it is
// used without a test.
const std::string& EventName() {
    return Game::settings().SpeedStakeEvent->Name();
}

// Version 2.3 and an event named Sprint give 2.3_Sprint. Betting and the leaderboard use this
// form, while GetSpeedStakes sends the bare name.
std::string VersionedEventName() {
    return fmt::format("{}_{}", GamePlayer::Version, EventName());
}

// The type takes two bytes, and level, rank and upgrade one each. FillFromUAD is given the text
// between them and the livery, so it runs after those four are set.
std::shared_ptr<CarDataRecord> ReadCar(MessageReader& reader) {
    const auto car = std::make_shared<CarDataRecord>();
    reader.ReadInto<uint16_t>(car->type);
    car->level = reader.Read<uint8_t>();
    reader.ReadInto<uint8_t>(car->rank);
    car->upgrade = reader.Read<uint8_t>();
    car->FillFromUAD(reader.ReadShortString());
    car->liveryData = reader.ReadShortBytes();
    return car;
}

// After the state of the stake come the left side, the right side and the recording. Each side is
// id, name, plate and car, and only the name is read as Unicode.
void ReadStake(MessageReader& reader, StakeData& stake) {
    stake.ID = reader.ReadShortString();
    reader.ReadInto<uint8_t>(stake.Tier);
    stake.EndTime = GameMessage::ReadServerTimestamp(reader);
    reader.ReadInto<uint8_t>(stake.Result);
    reader.ReadInto<uint8_t>(stake.League);
    stake.Race = reader.Read<uint16_t>();
    stake.LeftBets = reader.Read<int32_t>();
    stake.RightBets = reader.Read<int32_t>();
    stake.Flipped = reader.Read<bool>();

    stake.LeftUserID = reader.ReadShortString();
    stake.LeftName = reader.ReadShortStringUnicode();
    stake.LeftPlate = reader.ReadShortString();
    // The braces make a list of exactly one car and replace whatever was there.
    stake.LeftCar = {ReadCar(reader)};

    stake.RightUserID = reader.ReadShortString();
    stake.RightName = reader.ReadShortStringUnicode();
    stake.RightPlate = reader.ReadShortString();
    stake.RightCar = {ReadCar(reader)};

    stake.RaceRecording = reader.ReadShortBytes();
}

void ReadRankingRow(MessageReader& reader, StakeRankItemData& row) {
    row.UserId = reader.ReadShortString();
    row.Name = reader.ReadShortStringUnicode();
    row.Plate = reader.ReadShortString();
    row.Event2Count = reader.Read<int32_t>();
    row.Ranking = reader.Read<uint16_t>();
}

}  // namespace

// Introduces the player by id, name and plate along with the score, whereas a bet carries no more
// than the user id it is given.
GameMessage::Ptr GameMessage::GetSpeedStakes(const std::vector<std::string>& IDs, int32_t myScore) {
    const GamePlayer& player = Sender();
    MessageWriter writer = BeginWithPlatform(Type::GetSpeedStakes, kRequestBytes);
    writer.WriteShortString(EventName());
    writer.WriteShortStrings(IDs);
    writer.WriteShortString(player.CloudKitID);
    writer.WriteShortStringUnicode(player.Name);
    writer.WriteShortString(player.Plate);
    writer.Write<int32_t>(myScore);
    return FinishWithCRC(writer);
}

// The ids come last here, behind the bet itself, while GetSpeedStakes puts them right after the
// event name.
GameMessage::Ptr GameMessage::BetSpeedStake(const std::vector<std::string>& IDs, std::string_view speedStakeID,
                                            std::string_view userID, int8_t side, int32_t amount) {
    MessageWriter writer = BeginWithPlatform(Type::BetSpeedStake, kRequestBytes);
    writer.WriteShortString(VersionedEventName());
    writer.WriteShortString(speedStakeID);
    writer.WriteShortString(userID);
    writer.Write<int8_t>(side);
    writer.Write<int32_t>(amount);
    writer.WriteShortStrings(IDs);
    return FinishWithCRC(writer);
}

// Two lists follow each other, first the stakes and then the ranking rows. The second begins where
// the first ends, so the stakes must be read even if only the ranking is wanted.
std::shared_ptr<StakeDataSet> GameMessage::GetSpeedStakes(ByteView data) {
    MessageReader reader(data, MessageReader::kPlatformHeader);
    const auto stakes = std::make_shared<StakeDataSet>();
    stakes->Set = reader.ReadList(ReadStake);
    stakes->LBRelevant = reader.ReadList(ReadRankingRow);
    return stakes;
}

GameMessage::Ptr GameMessage::SpeedStakeLeaderboard() {
    MessageWriter writer = BeginWithPlatform(Type::SpeedStakeLeaderboard, kRequestBytes);
    writer.WriteShortString(VersionedEventName());
    return FinishWithCRC(writer);
}

// The whole body is one list of the same rows that close a stakes reply.
std::vector<std::shared_ptr<StakeRankItemData>> GameMessage::SpeedStakeLeaderboard(ByteView data) {
    return MessageReader(data, MessageReader::kPlatformHeader).ReadList(ReadRankingRow);
}

}  // namespace vt
