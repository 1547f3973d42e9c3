/*
 * Builds and parses the messages of the daily stars challenge, the VeloRank competition and the
 * SpeedHunter rooms. Builders write their fields one after another and finish with a CRC. Parsers
 * start behind the platform header and must take the fields in exactly the order and width in
 * which they were sent, since nothing in the calls names a field. Helpers handed to ReadList fill
 * one element each, and a run's car travels as a block that may be empty.
 */
#include <algorithm>

#include "events/SpeedHunterData.h"
#include "events/VeloRankConfig.h"
#include "events/VeloRankState.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/messages/BinaryStreamExtensions.h"
#include "online/messages/GameMessage.h"
#include "platform/device/Device.h"
#include "progress/DailyStarsData.h"

namespace vt {
namespace {

using Cars = std::vector<std::shared_ptr<CarDataRecord>>;

/// Room for everything of an event's record but its run.
constexpr size_t kRecordBytes = 512;

// Only the front car travels. An empty list becomes an empty block, which ReadCar takes to mean
// that there is no car.
void WriteFirstCar(MessageWriter& writer, const Cars& cars) {
    writer.WriteShortBytes(cars.empty() ? Bytes() : GameMessage::ToBytes(*cars.front()));
}

/// An empty block leaves `cars` as it is.
void ReadCar(MessageReader& reader, Cars& cars) {
    if (const Bytes block = reader.ReadShortBytes(); !block.empty()) {
        cars = {std::make_shared<CarDataRecord>(GameMessage::FromBytes<CarDataRecord>(block))};
    }
}

void ReadMember(MessageReader& reader, VeloRankRecord& member) {
    member.UserID = reader.ReadShortString();
    member.Name = reader.ReadShortStringUnicode();
    member.Plate = reader.ReadShortString();
}

void ReadDayRecord(MessageReader& reader, VeloRankDayRecord& record) {
    record.UserID = reader.ReadShortString();
    record.ResultTime = reader.Read<float>();
    record.ReplayTime = reader.Read<float>();
    record.ReplayData = reader.ReadShortBytes();
    ReadCar(reader, record.Car);
}

// Second level of a nested list: VeloRank runs this for each day, and this runs ReadDayRecord for
// each record of that day.
void ReadDay(MessageReader& reader, VeloRankDay& day) {
    day.Records = reader.ReadList(ReadDayRecord);
}

void ReadRoomRecord(MessageReader& reader, SpeedHunterRecord& record) {
    reader.SkipShortString();  // the record repeats the user id
    // Replaces the whole record, so UserID comes from the decoded block and nothing set on the
    // record earlier survives.
    record = GameMessage::FromBytes<SpeedHunterRecord>(reader.ReadShortBytes());
    // The binary form can announce a car and leave it out.
    std::erase(record.Car, nullptr);
}

}  // namespace

GameMessage::Ptr GameMessage::DailyStars(const PartIds& missingIds) {
    // The size is worked out from the same id, version and list that are written below, so a field
    // added to the message has to be counted here too.
    MessageWriter writer =
        BeginWithPlatform(Type::DailyStars, MessageSize(7, OwnID(), GamePlayer::Version, missingIds));
    writer.WriteShortString(OwnID());
    writer.WriteShortString(GamePlayer::Version);
    writer.WriteShortShorts(missingIds);
    return FinishWithCRC(writer);
}

GameMessage::Ptr GameMessage::DailyStarsRecord(const DailyStarsData& dsd, const vt::DailyStarsRecord& dsr) {
    MessageWriter writer = BeginWithPlatform(Type::DailyStarsRecord, MessageSize(kRecordBytes, dsr.ReplayData));
    // Goes out as decimal text, so the id 37 is sent as the two characters 37. The parsing
    // overload gets the number back with ReadDecimal.
    writer.WriteShortString(std::to_string(dsd.ID));
    writer.WriteShortString(OwnID());
    writer.WriteShortString(GamePlayer::Version);
    writer.WriteShortStringUnicode(dsr.Name);
    writer.WriteShortString(dsr.Plate);
    writer.Write<float>(dsr.Result);
    writer.Write<float>(dsr.RecordedLenght);
    writer.WriteShortBytes(dsr.ReplayData);
    WriteFirstCar(writer, dsr.Car);
    return FinishWithCRC(writer);
}

// Fills the caller's record in place and returns the challenge id instead of storing it. If the
// car block is empty, the record keeps the cars it came with.
int64_t GameMessage::DailyStarsRecord(ByteView data, vt::DailyStarsRecord& record) {
    MessageReader reader(data, MessageReader::kPlatformHeader);
    const int64_t challenge = reader.ReadDecimal();
    record.UserID = reader.ReadShortString();
    reader.SkipShortString();  // the sender's data version
    record.Name = reader.ReadShortStringUnicode();
    record.Plate = reader.ReadShortString();
    record.Result = reader.Read<float>();
    record.RecordedLenght = reader.Read<float>();
    record.ReplayData = reader.ReadShortBytes();
    ReadCar(reader, record.Car);
    return challenge;
}

// Without a record for the day the message ends after a false flag. Otherwise the flag is true and
// the day, both times, the replay and the first car follow, so a reader must test the flag before
// it goes on.
GameMessage::Ptr GameMessage::VeloRank(VeloRankState& state, int32_t day) {
    const GamePlayer& player = Sender();
    MessageWriter writer = BeginWithPlatform(Type::VeloRank, kRecordBytes);
    // Joins the data version and the version of the event's settings: 2.3 and 7 give 2.3_7. The
    // settings must have a VeloRankConfig by now.
    writer.WriteShortString(fmt::format("{}_{}", GamePlayer::Version, Game::settings().VeloRankConfig->Version));
    writer.WriteShortString(state.ID);
    writer.WriteAs<uint8_t>(state.Tier);
    writer.WriteShortString(player.CloudKitID);
    writer.WriteShortStringUnicode(player.Name);
    writer.WriteShortString(player.Plate);

    const std::shared_ptr<VeloRankDayRecord> record = state.GetMyDay(day);
    writer.Write<bool>(record != nullptr);
    if (record) {
        // The day is narrowed to one byte, so it has to lie between 0 and 255 to arrive unchanged.
        writer.WriteAs<uint8_t>(day);
        writer.Write<float>(record->ResultTime);
        writer.Write<float>(record->ReplayTime);
        writer.WriteShortBytes(record->ReplayData);
        WriteFirstCar(writer, record->Car);
    }
    return FinishWithCRC(writer);
}

std::shared_ptr<VeloRankState> GameMessage::VeloRank(ByteView data) {
    MessageReader reader(data, MessageReader::kPlatformHeader);
    reader.SkipShortString();  // the version

    const auto state = std::make_shared<VeloRankState>();
    state->ID = reader.ReadShortString();
    state->EndTime = ReadServerTimestamp(reader);
    state->Tier = reader.Read<uint8_t>();
    state->Week = reader.Read<uint32_t>();
    state->Finished = reader.Read<bool>();
    state->Players = reader.ReadList(ReadMember);
    state->Days = reader.ReadList(ReadDay);
    // Has to follow the read of EndTime. It records whether the event was already over when this
    // reply was parsed, not whether it is over when the state is looked at later.
    state->UpdatedAfterTimeup = GamePlayer::Now() > DateTime::FromBinary(state->EndTime);
    return state;
}

// Uploads the player's own record only. If the room has none, Data is emptied and the message
// itself is returned, so a caller can tell from the empty Data that there is nothing to send.
GameMessage::Ptr GameMessage::SpeedHunter(const SpeedHunterData& room) {
    // The projection reaches UserID through each element's pointer, so the list must not hold null
    // entries.
    const auto own = std::ranges::find(room.Records, OwnID(), &SpeedHunterRecord::UserID);
    if (own == room.Records.end()) {
        Data.clear();
        return shared_from_this();
    }

    const Bytes record = ToBytes(**own);
    MessageWriter writer = BeginWithPlatform(Type::SpeedHunter, MessageSize(kRecordBytes, record));
    writer.WriteShortString(GamePlayer::Version);
    writer.WriteShortString(room.ID);
    writer.WriteShortString("0");  // the end time is the server's to fill in
    // Request and reply differ at this field: the request has the league between the end time and
    // the records, the reply has the finished flag.
    writer.WriteAs<uint8_t>(room.League);
    writer.Write<uint8_t>(1);  // records
    // Written in front of the block although the block holds it too; ReadRoomRecord skips the same
    // field in a reply.
    writer.WriteShortString((*own)->UserID);
    writer.WriteShortBytes(record);
    return FinishWithCRC(writer);
}

std::shared_ptr<SpeedHunterData> GameMessage::SpeedHunter(ByteView data) {
    MessageReader reader(data, MessageReader::kPlatformHeader);
    reader.SkipShortString();  // the version

    const auto room = std::make_shared<SpeedHunterData>();
    room->ID = reader.ReadShortString();
    // Taken from the device this runs on, not from the message.
    room->IsDebug = Device::Current().isDebugBuild;
    room->EndTime = ReadServerTimestamp(reader);
    room->Finished = reader.Read<bool>();
    room->Records = reader.ReadList(ReadRoomRecord);
    return room;
}

}  // namespace vt
