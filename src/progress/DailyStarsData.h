#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/TimeTrialRecord.h"
#include "progress/DailyStarsBaseData.h"

namespace vt {

class GameMessage;

/// One participant's best run of a daily stars challenge.
struct DailyStarsRecord : TimeTrialRecord {
    /// From 0 to 3, by the goals of the challenge's zone.
    int32_t GetStars(const DailyStarsData& challenge) const;
};

/// A daily stars challenge in full, as its own file holds it.
struct DailyStarsData : DailyStarsBaseData {
    bool Finished = false;   ///< the final standings have been fetched
    int32_t TotalStars = 0;  ///< of all participants; it never falls
    uint64_t Claimed = 0;    ///< a bit for each collected milestone
    std::vector<std::shared_ptr<DailyStarsRecord>> Records;

    /// A file that is missing or damaged gives a fresh state with the player's empty record.
    static std::shared_ptr<DailyStarsData> Load(int64_t id);
    /// Also deletes the files of earlier challenges.
    void Save() const;
    static void CleanUp(std::string_view exceptID);
    static std::string GetFilename(std::string_view id);

    /// An id of 0 stands for today's challenge.
    static MetaGame::Zone GetZone(int64_t id);

    std::shared_ptr<DailyStarsRecord> MyRecord() const;
    /// Adds the player's empty record, unless there is one.
    void AddDefaultRecord();
    /// Keeps the first record of each account, and saves if any went.
    void RemoveDuplicateRecords();
    void SortRecords() { RankByResult(Records); }
    void ComputeStars();
    bool HasUnclaimedRewards() const;

    /// Takes the id of the challenge that the server has put the player in, for the profile's entry too.
    void TakeId(int64_t id);
    /// Merges one part of the standings, and gives the record that it merged. A record of another challenge is no
    /// part of these standings: it gives none, and nothing changes.
    std::shared_ptr<DailyStarsRecord> TakePart(const std::shared_ptr<DailyStarsRecord>& received, int64_t challengeId);
    /// Once every part is in: each received record replaces the player's kept ones, unless it lacks a run that they
    /// have. Parts that gave no record are skipped.
    void TakeStandings(const std::vector<std::shared_ptr<DailyStarsRecord>>& received);

    /// The run of the nearest rival ahead; failing that the best one, which may be the player's own. None without runs.
    std::shared_ptr<CarRecordSave> GetRelevantReplay() const;

    /// Sends the player's record. The server answers with a record and the challenge's id.
    void Upload(const std::function<void(std::shared_ptr<GameMessage>)>& startCallback = {},
                std::function<void(const DailyStarsRecord&, int64_t id)> endCallback = {}) const;
};

}  // namespace vt
