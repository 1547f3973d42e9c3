/*
 * Carries recorded runs to and from the server, singly or as a pair that raced each other, and
 * builds the requests that fetch them. WriteRun and ReadRun define the layout of one run;
 * LeagueRace puts an optional header around it, and RacePair nests two runs without headers inside
 * a message of its own. A run's livery is its last field, so that the parser can decide after
 * reading the rest whether to touch it.
 */
#include <algorithm>

#include "framework/settings/UserAdditionalData.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiverySetup.h"
#include "online/messages/BinaryStreamExtensions.h"
#include "online/messages/GameMessage.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Collation.h"
#include "race/record/CarRecordSave.h"

namespace vt {
namespace {

/// Room for everything of a run but its samples and its livery.
constexpr size_t kRunDetailsBytes = 512;
/// The server keeps pairs apart by their version text.
constexpr std::string_view kPairVersionPrefix = "fix1_";

// The league takes one byte and the race two, so race numbers reach up to 65535. ReadRace takes
// them back in the same widths.
void WriteRace(MessageWriter& writer, MetaGame::League league, int32_t race) {
    writer.WriteAs<uint8_t>(league);
    writer.WriteAs<uint16_t>(race);
}

void ReadRace(MessageReader& reader, CarRecordSave& save) {
    reader.ReadInto<uint8_t>(save.league);
    save.race = reader.Read<uint16_t>();
}

void WriteRun(MessageWriter& writer, const CarRecordSave& save) {
    writer.WriteShortString(save.userID);
    writer.WriteAs<uint16_t>(save.car);
    writer.WriteAs<uint8_t>(save.carRank);
    writer.WriteAs<uint8_t>(save.upgrade);
    writer.WriteAs<uint8_t>(save.carLevel);
    writer.WriteShortString(save.plate);
    writer.WriteShortStringUnicode(save.playerName);
    writer.Write<float>(save.recordTime);
    writer.Write<float>(save.time);
    // A run without this data sends an empty text in its place, which keeps the fields behind it
    // where ReadRun expects them.
    writer.WriteShortString(save.uad ? Json::Write(*save.uad) : "");
    writer.WriteShortBytes(save.data);
    writer.WriteShortBytes(save.GetLiveryData());
}

// Stops in front of the livery that WriteRun puts last; LeagueRace goes on to ReadLivery only if
// the livery may be shown.
void ReadRun(MessageReader& reader, CarRecordSave& save) {
    save.userID = reader.ReadShortString();
    reader.ReadInto<uint16_t>(save.car);
    reader.ReadInto<uint8_t>(save.carRank);
    save.upgrade = reader.Read<uint8_t>();
    save.carLevel = reader.Read<uint8_t>();
    save.plate = reader.ReadShortString();
    save.playerName = reader.ReadShortStringUnicode();
    save.recordTime = reader.Read<float>();
    save.time = reader.Read<float>();
    save.uad = CarRecordSave::ParseUAD(reader.ReadShortString());
    save.data = reader.ReadShortBytes();
}

// Needs save.uad to be set, as the livery is stored there as well. An empty block clears the
// livery. A failure to read it is logged and goes no further, so a broken livery does not cost the
// player the run.
void ReadLivery(MessageReader& reader, CarRecordSave& save) {
    try {
        const Bytes painted = reader.ReadShortBytes();
        save.livery = painted.empty() ? nullptr : LiverySetup::Deserialize(painted);
        save.uad->livery = save.livery;
    } catch (const std::exception& error) {
        Console::Error("Cannot read a run's livery: {}", error.what());
    }
}

// Before lowImportantData is loaded nobody counts as hidden.
bool IsHidden(const std::string& userID) {
    return Game::lowImportantData && std::ranges::count(Game::lowImportantData->HiddenUserIDs, userID) > 0;
}

}  // namespace

// With writeHeader false the result is a bare run, without type, race or version, meant to be
// embedded by RacePair. It must be parsed with readHeader false.
GameMessage::Ptr GameMessage::LeagueRace(const CarRecordSave& save, bool writeHeader) {
    MessageWriter writer;
    if (writeHeader) {
        writer = BeginWithPlatform(Type::LeagueRace, MessageSize(kRunDetailsBytes, save.data));
        WriteRace(writer, save.league, save.race);
        writer.WriteAs<uint8_t>(save.side);
        writer.WriteAs<uint8_t>(save.slot);
        writer.WriteAs<uint8_t>(GamePlayer::ReplayVersionSlot);
        writer.WriteShortString(save.version);
    }

    WriteRun(writer, save);
    return Finish(writer);
}

void GameMessage::LeagueRace(ByteView data, CarRecordSave& save, bool readHeader) {
    MessageReader reader(data, readHeader ? MessageReader::kPlatformHeader : MessageReader::kNoHeader);
    if (readHeader) {
        ReadRace(reader, save);
        save.side = reader.Read<uint8_t>();
        save.slot = reader.Read<uint8_t>();
        reader.Skip(1);  // the replay version slot
        save.version = reader.ReadShortString();

        // Versions up to and including IncompatibleVersion are turned away. The header fields are
        // already filled in by then, the samples are emptied and the rest of the run is left as
        // the caller passed it, so empty data marks such a run.
        if (Collate(save.version, GamePlayer::IncompatibleVersion) <= 0) {
            save.data.clear();
            return;
        }
    }

    ReadRun(reader, save);
    // The player's own livery is shown even if the own id is on the hidden list.
    const bool showsLivery = save.userID == OwnID() || !IsHidden(save.userID);
    if (save.uad && !reader.AtEnd() && showsLivery) {
        ReadLivery(reader, save);
    }
}

GameMessage::Ptr GameMessage::GetLeagueRaces(MetaGame::League league, int32_t race, bool forceLive) {
    MessageWriter writer = Begin(Type::GetLeagueRaces, MessageSize(7, GamePlayer::Version));
    // The platform byte is written by hand because forceLive replaces it with 0; BeginWithPlatform
    // leaves no such choice here.
    writer.Write<int8_t>(forceLive ? 0 : Platform());
    WriteRace(writer, league, race);
    writer.WriteAs<uint8_t>(GamePlayer::ReplayVersionSlot);
    writer.WriteShortString(GamePlayer::Version);
    return Finish(writer);
}

GameMessage::Ptr GameMessage::RacePair(const CarRecordSave& crs, const CarRecordSave& other, ByteView controlsData) {
    // Both runs are copied into locals before the pair is started, so they do not depend on what
    // later building does to a message's Data. If either is empty, the pair is given up and
    // returned with empty Data.
    const Bytes first = LeagueRace(crs, false)->Data;
    const Bytes second = LeagueRace(other, false)->Data;
    if (first.empty() || second.empty()) {
        Data.clear();
        return shared_from_this();
    }

    MessageWriter writer = BeginWithPlatform(
        Type::RacePairNew, MessageSize(7, kPairVersionPrefix, crs.version, first, second, controlsData));
    WriteRace(writer, crs.league, crs.race);
    // Only the version text gets the prefix: 2.3 is sent as fix1_2.3, while crs itself stays
    // unchanged.
    writer.WriteShortString(std::string(kPairVersionPrefix) + crs.version);
    writer.WriteAs<int8_t>(crs.side);
    writer.WriteShortBytes(first);
    writer.WriteShortBytes(second);
    writer.WriteShortBytes(controlsData);
    return Finish(writer);
}

// The shared header goes to crs alone. The other save receives just its run and its side, so its
// league, race and version stay as the caller set them.
void GameMessage::RacePair(ByteView data, CarRecordSave& crs, CarRecordSave& other) {
    MessageReader reader(data, MessageReader::kPlatformHeader);
    ReadRace(reader, crs);
    crs.version = reader.ReadShortString();
    crs.side = reader.Read<int8_t>();

    LeagueRace(reader.ReadShortBytes(), crs, false);
    LeagueRace(reader.ReadShortBytes(), other, false);
    // Only the first run's side is sent, and the second takes the opposite one: 0 gives 1, and any
    // other value gives 0.
    other.side = crs.side == 0 ? 1 : 0;

    // An empty block leaves the controls that crs already has.
    if (Bytes controls = reader.ReadShortBytes(); !controls.empty()) {
        crs.controlsData = std::move(controls);
    }
}

GameMessage::Ptr GameMessage::GetRacePairs(MetaGame::League league, int32_t race) {
    MessageWriter writer = BeginWithPlatform(Type::GetRacePairsNew, MessageSize(6, GamePlayer::Version));
    WriteRace(writer, league, race);
    writer.WriteShortString(GamePlayer::Version);
    return Finish(writer);
}

}  // namespace vt
