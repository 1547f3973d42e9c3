#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/CarDataRecord.h"
#include "events/VeloRankStateBase.h"
#include "events/VeloRankWeekConfig.h"
#include "game/amounts/UniAmountList.h"
#include "platform/core/date/DateTime.h"

namespace vt {

class GameMessage;
class GamePlayer;
class VeloRankRankConfig;
struct CarRecordSave;
struct VeloRankDay;

/// A member of a week's group.
struct VeloRankRecord {
    std::string UserID;
    std::string Name;
    std::string Plate;

    // Not stored: set when the standings are worked out.
    std::weak_ptr<VeloRankState> State;
    int32_t Place = 0;  ///< from 1
    UniAmountList Rewards;
    int32_t Score = 0;
    float TotalTime = 0;         ///< seconds, over all days
    bool ShowTotalTime = false;  ///< the score ties with a neighbour's

    /// Takes the player's account id, name and plate.
    void SetGP(const GamePlayer& player);
    /// Ranks every day of `State`, and sums this member's points and times.
    void ComputeScore();
    /// Whether `a` stands ahead in the week.
    static bool Sorter(const std::shared_ptr<VeloRankRecord>& a, const std::shared_ptr<VeloRankRecord>& b);
};

/// One member's best run of one day.
struct VeloRankDayRecord {
    std::string UserID;
    float ResultTime = 0;  ///< seconds; 0 or less before the first run
    float ReplayTime = 0;  ///< seconds that the recording covers
    Bytes ReplayData;
    std::vector<std::shared_ptr<CarDataRecord>> Car;  ///< at most one

    // Not stored: set when the day is ranked.
    std::weak_ptr<VeloRankDay> Day;
    std::shared_ptr<VeloRankRecord> Player;
    int32_t Place = 0;          ///< from 1
    float ReferenceResult = 0;  ///< the day's best

    /// The points of its place; 0 without a result.
    int32_t GetScore() const;
};

/// One race of the week, and everybody's results in it.
struct VeloRankDay : std::enable_shared_from_this<VeloRankDay> {
    std::vector<std::shared_ptr<VeloRankDayRecord>> Records;

    // Not stored: set by the state that hands the day out.
    std::weak_ptr<VeloRankState> State;
    int32_t Idx = 0;
    VeloRankRaceConfig Race;

    /// Ranks the day. There is a row for every seat of the group, blank where nobody has raced.
    std::vector<std::shared_ptr<VeloRankDayRecord>> GetRecords();
    /// None until the player has one.
    std::shared_ptr<VeloRankDayRecord> GetMyRecord() const;
    /// Whether `a` stands ahead on the day.
    static bool Sorter(const std::shared_ptr<VeloRankDayRecord>& a, const std::shared_ptr<VeloRankDayRecord>& b);

private:
    // Kept from one ranking to the next, so that views stay bound to the same rows.
    std::vector<std::shared_ptr<VeloRankDayRecord>> dummyRecords;
    std::shared_ptr<VeloRankRecord> dummyPlayer = std::make_shared<VeloRankRecord>();
};

/// A week of the ranking event in full, as its own file holds it.
struct VeloRankState : VeloRankStateBase {
    int64_t EndTime = 0;  ///< stored date; 0 until the server has told it
    int32_t Tier = 0;
    uint32_t Week = 0;
    bool Finished = false;            ///< the server has closed the results
    bool UpdatedAfterTimeup = false;  ///< this came from the server after the week's end
    std::vector<std::shared_ptr<VeloRankRecord>> Players;
    std::vector<std::shared_ptr<VeloRankDay>> Days;

    VeloRankState() = default;
    explicit VeloRankState(int32_t tier) : Tier(tier) {}

    /// A file that is missing or damaged gives a fresh week with the player as its only member.
    static std::shared_ptr<VeloRankState> Load(const std::string& id);
    /// Also deletes the files of earlier weeks.
    void Save() const;
    static void CleanUp(std::string_view exceptID);
    static std::string GetFilename(std::string_view id);

    bool IsTimedOut() const;
    Ref<VeloRankRankConfig> GetConfig() const;

    /// Fills the week up with empty days first. None for a day that it does not have.
    std::shared_ptr<VeloRankDay> GetDay(int32_t day);
    /// The player's record of that day, which is added when there is none.
    std::shared_ptr<VeloRankDayRecord> GetMyDay(int32_t day);
    /// Every day of the week with its race. Those that the state lacks are blank, and are not added to it.
    std::vector<std::shared_ptr<VeloRankDay>> GetDays();
    /// The zero date, which has always passed, while the week's end is unknown.
    DateTime GetDayIdxUnlockTime(int32_t idx) const;

    /// The day's first playable run: the fastest once the day has been ranked, and it may be the player's own.
    std::shared_ptr<CarRecordSave> GetRelevantReplay(int32_t day) const;

    static constexpr int32_t kNoDay = -1;  ///< makes an upload a mere refresh
    /// Sends the player's result of a day. The server answers with the whole week, which is saved if it is still the
    /// player's.
    void Upload(int32_t day, const std::function<void(std::shared_ptr<GameMessage>)>& startCallback = {},
                std::function<void(std::shared_ptr<VeloRankState>)> endCallback = {});

private:
    std::weak_ptr<VeloRankState> Self();
};

}  // namespace vt
