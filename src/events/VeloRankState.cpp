/*
 * Keeps a week of the ranking event: reads and writes its file, hands out its days and exchanges
 * it with the server. The links from a day back to its week are not stored, so GetMyDay and
 * GetDays set them again on what they return. Upload sends the week as it stands, and the answer
 * is a new object that takes its place in the file, not in this one.
 */
#include "events/VeloRankState.h"

#include "events/EventStateFiles.h"
#include "events/EventUpload.h"
#include "events/TimeTrialRecord.h"
#include "events/VeloRankConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

constexpr int32_t kWeekDays = 7;
// A debug build's week is over within the hour.
constexpr int32_t kDebugWeekMinutes = 60;
constexpr int32_t kDebugDayMinutes = 10;

constinit EventStateFiles files("velorank_");

const VeloRankConfig& Config() {
    return *Game::settings().VeloRankConfig;
}

// A day's result stores only the member's id, so the name and the plate are joined to it here.
TimeTrialRecord RunOf(const VeloRankRecord& member, const VeloRankDayRecord& result) {
    return {.UserID = member.UserID,
            .Name = member.Name,
            .Plate = member.Plate,
            .Car = result.Car,
            .ReplayData = result.ReplayData,
            .Result = result.ResultTime,
            .RecordedLenght = result.ReplayTime};
}

}  // namespace

// A field that has to survive a restart must be listed here; places, scores and links are left out
// because ranking sets them anew.
VT_RECORD(VeloRankRecord, UserID, Name, Plate);
VT_RECORD(VeloRankDayRecord, UserID, ResultTime, ReplayTime, ReplayData, Car);
VT_RECORD(VeloRankDay, Records);
VT_CLASS(VeloRankState, VeloRankStateBase, EndTime, Tier, Week, Finished, UpdatedAfterTimeup, Players, Days);

std::shared_ptr<VeloRankState> VeloRankState::Load(const std::string& id) {
    auto week = files.Read<VeloRankState>(id);
    if (!week) {
        // The fresh week is not written to disk here. Its end time is 0, so IsTimedOut holds for
        // it until the server has told the real one.
        week = std::make_shared<VeloRankState>(Game::gamePlayer->VeloRankTier);
        week->ID = id;
        week->Players.emplace_back(std::make_shared<VeloRankRecord>())->SetGP(*Game::gamePlayer);
    }
    return week;
}

void VeloRankState::Save() const {
    files.Write(ID, Json::Write(*this));
    CleanUp(ID);
}

void VeloRankState::CleanUp(std::string_view exceptID) {
    files.CleanUp(exceptID);
}

std::string VeloRankState::GetFilename(std::string_view id) {
    return files.NameOf(id);
}

bool VeloRankState::IsTimedOut() const {
    return GamePlayer::Now() > DateTime::FromBinary(EndTime);
}

Ref<VeloRankRankConfig> VeloRankState::GetConfig() const {
    return Config().GetRankConfig(Tier);
}

std::shared_ptr<VeloRankDay> VeloRankState::GetDay(int32_t day) {
    if (day < 0) {
        return nullptr;
    }

    // Fills up before the range is checked, so asking for a day beyond the week also brings Days
    // to its full length.
    while (std::ssize(Days) < Config().Days) {
        Days.push_back(std::make_shared<VeloRankDay>());
    }
    return day < std::ssize(Days) ? Days[day] : nullptr;
}

std::shared_ptr<VeloRankDayRecord> VeloRankState::GetMyDay(int32_t day) {
    const std::shared_ptr<VeloRankDay> found = GetDay(day);
    if (!found) {
        return nullptr;
    }

    // Set before the day is used, since GetRecords gives no rows without it.
    found->State = Self();
    if (auto own = found->GetMyRecord()) {
        return own;
    }
    // The new record has no time yet, so it sorts behind the runs and earns nothing until a result
    // is filled in.
    return found->Records.emplace_back(
        std::make_shared<VeloRankDayRecord>(VeloRankDayRecord{.UserID = Game::gamePlayer->CloudKitID}));
}

std::vector<std::shared_ptr<VeloRankDay>> VeloRankState::GetDays() {
    const Ref<VeloRankWeekConfig> week = Config().GetWeek(Week, /*safe=*/true);

    std::vector<std::shared_ptr<VeloRankDay>> days;
    for (int32_t i = 0; i < Config().Days; ++i) {
        // A day that the state has is shared with it, so changes reach the week. A blank one
        // belongs to the caller alone.
        VeloRankDay& day = *days.emplace_back(i < std::ssize(Days) ? Days[i] : std::make_shared<VeloRankDay>());
        day.Idx = i;
        day.State = Self();
        // The week's config has to list a race for each day of the event; at() throws when one is
        // lacking.
        day.Race = week->Races.at(i);
    }
    return days;
}

DateTime VeloRankState::GetDayIdxUnlockTime(int32_t idx) const {
    if (EndTime == 0) {
        return {};
    }

    const DateTime end = DateTime::FromBinary(EndTime);
    // Day 0 opens 7 days before the end and day 6 one day before it. In a debug build day 0 opens
    // 60 minutes before the end and day 2 opens 40 minutes before it.
    return Game::isDebugBuild() ? end.AddMinutes(idx * kDebugDayMinutes - kDebugWeekMinutes)
                                : end.AddDays(idx - kWeekDays);
}

std::shared_ptr<CarRecordSave> VeloRankState::GetRelevantReplay(int32_t day) const {
    if (day < 0 || day >= std::ssize(Days)) {
        return nullptr;
    }

    for (const auto& result : Days[day]->Records) {
        // Results of people who are not in the group are passed over, as there is no name or plate
        // for their ghost.
        const auto member = FindBy(Players, &VeloRankRecord::UserID, result->UserID);
        if (!member) {
            continue;
        }
        if (const TimeTrialRecord run = RunOf(*member, *result); run.CanBeGhost()) {
            return run.GetCRS();
        }
    }
    return nullptr;
}

void VeloRankState::Upload(int32_t day, const std::function<void(std::shared_ptr<GameMessage>)>& startCallback,
                           std::function<void(std::shared_ptr<VeloRankState>)> endCallback) {
    // Borrows the week and the day by reference, so it is good only until Upload returns. The
    // reply comes later, which is why onReply owns its callback and does not touch this week.
    const auto build = [&](GameMessage& message) { message.VeloRank(*this, day); };
    const auto onReply = [endCallback = std::move(endCallback)](ByteView reply) {
        const std::shared_ptr<VeloRankState> week = GameMessage::VeloRank(reply);
        // Set before the save below, because the mark is stored with the week.
        week->UpdatedAfterTimeup = week->IsTimedOut();
        // Only the week that the profile holds now is kept; a reply for an older one is left to the caller.
        const auto& player = Game::gamePlayer;
        if (player && !player->VeloRanks.empty() && player->VeloRanks.front()->ID == week->ID) {
            week->Save();
        }
        if (endCallback) {
            endCallback(week);
        }
    };
    UploadToChallenge(GameMessage::Type::VeloRank, build, startCallback, onReply);
}

std::weak_ptr<VeloRankState> VeloRankState::Self() {
    // lock() gives null where shared_from_this() would throw, so a state that no shared pointer
    // owns yields an empty link. The cast is needed because the base class holds the weak pointer.
    return std::static_pointer_cast<VeloRankState>(weak_from_this().lock());
}

}  // namespace vt
