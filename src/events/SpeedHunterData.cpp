/*
 * Loads, saves and uploads time-trial rooms, each kept in a file named after its id. Load and the
 * upload's reply both pass through AddDefaultRecord, so that MyRecord finds an entry while a
 * player is present. Saving one room removes the files of the others, which is why a reply is
 * saved only under a condition.
 */
#include "events/SpeedHunterData.h"

#include "events/EventStateFiles.h"
#include "events/EventUpload.h"
#include "events/SpeedHunterConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

constinit EventStateFiles files("speedhunter_");

}  // namespace

VT_CLASS(SpeedHunterRecord, TimeTrialRecord);
VT_CLASS(SpeedHunterData, SpeedHunterBaseData, Finished, EndTime, League, Records);

const UniAmountList& SpeedHunterRecord::GetPlaceReward() const {
    // Places count from 1, so first place reads index 0.
    return NearestAt(Game::settings().SpeedHunterConfig->Rewards, Place - 1);
}

std::shared_ptr<SpeedHunterData> SpeedHunterData::Load(const std::string& id) {
    auto room = files.Read<SpeedHunterData>(id);
    if (!room) {
        room = std::make_shared<SpeedHunterData>();
        room->ID = id;
        room->IsDebug = Game::isDebugBuild();
        // A fresh room takes its league from the current player, who must exist by then.
        room->League = Game::gamePlayer->League();
    }
    room->AddDefaultRecord();
    return room;
}

void SpeedHunterData::Save() const {
    files.Write(ID, Json::Write(*this));
    CleanUp(ID);
}

void SpeedHunterData::CleanUp(std::string_view exceptID) {
    files.CleanUp(exceptID);
}

std::shared_ptr<SpeedHunterRecord> SpeedHunterData::MyRecord() const {
    return Game::gamePlayer ? FindBy(Records, &SpeedHunterRecord::UserID, Game::gamePlayer->CloudKitID) : nullptr;
}

void SpeedHunterData::AddDefaultRecord() {
    if (Game::gamePlayer && !MyRecord()) {
        Records.emplace_back(std::make_shared<SpeedHunterRecord>())->SetGP(*Game::gamePlayer);
    }
}

std::shared_ptr<CarRecordSave> SpeedHunterData::GetRelevantReplay() const {
    const auto own = MyRecord();
    const int32_t ownPlace = own ? own->Place : 0;

    std::shared_ptr<SpeedHunterRecord> nearest;
    for (const auto& record : Records) {
        // Looks for the highest place number that is still below the player's. At place 4, with
        // usable runs at 1 and 3, the run at 3 is chosen. A player without a record, or with place
        // 0, gets none.
        if (record->CanBeGhost() && record->Place < ownPlace && (!nearest || record->Place > nearest->Place)) {
            nearest = record;
        }
    }
    return nearest ? nearest->GetCRS() : nullptr;
}

void SpeedHunterData::Upload(const std::function<void(std::shared_ptr<GameMessage>)>& startCallback,
                             std::function<void(std::shared_ptr<SpeedHunterData>)> endCallback) const {
    const auto build = [&](GameMessage& message) { message.SpeedHunter(*this); };
    const auto onReply = [endCallback = std::move(endCallback)](ByteView reply) {
        const std::shared_ptr<SpeedHunterData> room = GameMessage::SpeedHunter(reply);
        room->AddDefaultRecord();
        // The player may have left the room before the reply came. Saving it then would delete the
        // file of the room that replaced it. The callback gets the received room either way.
        if (Game::gamePlayer && FindBy(Game::gamePlayer->SpeedHunters, &SpeedHunterBaseData::ID, room->ID)) {
            room->Save();
        }
        if (endCallback) {
            endCallback(room);
        }
    };
    UploadToChallenge(GameMessage::Type::SpeedHunter, build, startCallback, onReply);
}

}  // namespace vt
