/*
 * Keeps the standings of one daily stars challenge, from its file through the server's replies to
 * the rewards. Load gives a state to work on, TakePart merges the standings piece by piece, and
 * TakeStandings goes over the pieces again once they are all in. Stars and ghosts are then derived
 * from the merged records. Merging leaves the state unsaved, so a caller that wants to keep it
 * must call Save.
 */
#include "progress/DailyStarsData.h"

#include <set>

#include "events/EventStateFiles.h"
#include "events/EventUpload.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/ClaimedTypes.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/reflect/Describe.h"
#include "progress/DailyStarsConfig.h"

namespace vt {
namespace {

constinit EventStateFiles files("dailystars_");

const DailyStarsConfig& Config() {
    return *Game::settings().DailyStarsConfig;
}

}  // namespace

VT_CLASS(DailyStarsRecord, TimeTrialRecord);
VT_CLASS(DailyStarsData, DailyStarsBaseData, Finished, TotalStars, Claimed, Records);

int32_t DailyStarsRecord::GetStars(const DailyStarsData& challenge) const {
    if (!(Result > 0)) {
        return 0;
    }

    const auto goal = Config().GetGoal(DailyStarsData::GetZone(challenge.ID));
    // Both limits are inclusive. With limits of 20 and 25 seconds, 20 earns three stars, 24 earns
    // two and 30 earns one. A zone without goals gives one star for any run.
    if (goal && Result <= goal->Stars3Limit) {
        return 3;
    }
    return goal && Result <= goal->Stars2Limit ? 2 : 1;
}

std::shared_ptr<DailyStarsData> DailyStarsData::Load(int64_t id) {
    auto challenge = files.Read<DailyStarsData>(std::to_string(id));
    if (!challenge) {
        challenge = std::make_shared<DailyStarsData>();
        challenge->ID = id;
        challenge->AddDefaultRecord();
    }
    return challenge;
}

void DailyStarsData::Save() const {
    const std::string id = std::to_string(ID);
    files.Write(id, Json::Write(*this));
    // This comes after the write and spares the file just written.
    CleanUp(id);
}

void DailyStarsData::CleanUp(std::string_view exceptID) {
    files.CleanUp(exceptID);
}

std::string DailyStarsData::GetFilename(std::string_view id) {
    return files.NameOf(id);
}

MetaGame::Zone DailyStarsData::GetZone(int64_t id) {
    // The server names a challenge by the last second of its universal day.
    const int64_t todays = WallClock::UtcNow().Midnight().AddDays(1).AddSeconds(-1).ToUnixSeconds();
    return ZoneOfChallenge(std::to_string(id != 0 ? id : todays));
}

std::shared_ptr<DailyStarsRecord> DailyStarsData::MyRecord() const {
    return Game::gamePlayer ? FindBy(Records, &DailyStarsRecord::UserID, Game::gamePlayer->CloudKitID) : nullptr;
}

void DailyStarsData::AddDefaultRecord() {
    if (Game::gamePlayer && !MyRecord()) {
        Records.emplace_back(std::make_shared<DailyStarsRecord>())->SetGP(*Game::gamePlayer);
    }
}

void DailyStarsData::RemoveDuplicateRecords() {
    std::set<std::string> seen;
    // The predicate holds the set by reference, so copies that the algorithm makes of it share
    // what has been seen. Records without an account go too.
    const size_t removed = std::erase_if(
        Records, [&](const auto& record) { return record->UserID.empty() || !seen.insert(record->UserID).second; });
    if (removed > 0) {
        Save();
    }
}

void DailyStarsData::ComputeStars() {
    int32_t stars = 0;
    for (const auto& record : Records) {
        stars += record->GetStars(*this);
    }
    // The sum can drop when a record is replaced by one with a worse time or none. Keeping the
    // maximum means that a milestone once reached stays reached: 12 stars stay 12 after a recount
    // of 9.
    TotalStars = std::max(TotalStars, stars);
}

bool DailyStarsData::HasUnclaimedRewards() const {
    const auto own = MyRecord();
    // A record of one's own implies a current player, since MyRecord gives none without one, so
    // the pointer needs no check of its own.
    if (!own || !own->Raced() || !Game::gamePlayer->CanClaimID(ClaimedTypes::DailyStars, std::to_string(ID))) {
        return false;
    }

    const std::vector<int32_t>& milestones = Config().StarReqs;
    for (int32_t i = 0; i < std::ssize(milestones); ++i) {
        // With milestones 5, 10 and 20, a total of 12 and only bit 0 set, the second milestone is
        // the one that waits.
        if (milestones[i] <= TotalStars && !GamePlayer::IsBit(Claimed, i)) {
            return true;
        }
    }
    return false;
}

void DailyStarsData::TakeId(int64_t id) {
    ID = id;
    // The profile's entry must change along with this state, or the entry would later load its
    // file under the old id.
    if (const auto player = Game::gamePlayer; player && !player->DailyStars.empty()) {
        player->DailyStars.front()->ID = id;
    }
}

std::shared_ptr<DailyStarsRecord> DailyStarsData::TakePart(const std::shared_ptr<DailyStarsRecord>& received,
                                                           int64_t challengeId) {
    // The first part fixes the challenge when none is known yet; later parts are measured against
    // it.
    if (ID == 0) {
        TakeId(challengeId);
    }
    if (ID != challengeId) {
        return nullptr;
    }

    const auto kept = std::ranges::find(Records, received->UserID, &DailyStarsRecord::UserID);
    if (kept == Records.end()) {
        // A record without an account could not be matched later, so it is returned but not
        // stored.
        if (!received->UserID.empty()) {
            Records.push_back(received);
        }
        return received;
    }
    // A record without a run does not replace one with a run, unless it brings a new time.
    const bool keepsRun = !received->HasReplay() && (*kept)->HasReplay() &&
                          (!(received->Result > 0) || received->Result == (*kept)->Result);
    if (!keepsRun) {
        *kept = received;
    }
    return received;
}

void DailyStarsData::TakeStandings(const std::vector<std::shared_ptr<DailyStarsRecord>>& received) {
    for (const auto& record : received) {
        if (!record || record->UserID.empty()) {
            continue;
        }
        bool isKept = false;
        // The loop goes on after a match, so duplicates of an account are all brought up to date.
        for (auto& kept : Records) {
            if (kept->UserID == record->UserID) {
                isKept = true;
                if (record->HasReplay() || !kept->HasReplay()) {
                    kept = record;
                }
            }
        }
        if (!isKept) {
            Records.push_back(record);
        }
    }
    if (Records.empty() || !MyRecord()) {
        AddDefaultRecord();
    }
}

std::shared_ptr<CarRecordSave> DailyStarsData::GetRelevantReplay() const {
    const auto own = MyRecord();
    const int32_t ownPlace = own ? own->Place : 0;

    std::shared_ptr<DailyStarsRecord> choice;
    for (const auto& record : Records) {
        // The records must be in order of place for this to find the nearest rival. From place 4,
        // ghosts at 1, 2 and 3 are chosen in turn and 3 remains. Without a record of one's own the
        // place is 0, nobody is ahead of it, and the first ghost stays.
        if (record->CanBeGhost() && (!choice || (record->Place < ownPlace && record->Place != choice->Place))) {
            choice = record;
        }
    }
    return choice ? choice->GetCRS() : nullptr;
}

void DailyStarsData::Upload(const std::function<void(std::shared_ptr<GameMessage>)>& startCallback,
                            std::function<void(const DailyStarsRecord&, int64_t id)> endCallback) const {
    const auto own = MyRecord();
    if (!own) {
        return;
    }

    // This lambda borrows locals by reference, so it must run before the method returns. The reply
    // handler owns its callback and can outlive the call.
    const auto build = [&](GameMessage& message) { message.DailyStarsRecord(*this, *own); };
    const auto onReply = [endCallback = std::move(endCallback)](ByteView reply) {
        DailyStarsRecord record;
        const int64_t id = GameMessage::DailyStarsRecord(reply, record);
        if (endCallback) {
            // The record is a local of the handler, so a callback that wants to keep it must copy
            // it.
            endCallback(record, id);
        }
    };
    UploadToChallenge(GameMessage::Type::DailyStarsRecord, build, startCallback, onReply);
}

}  // namespace vt
