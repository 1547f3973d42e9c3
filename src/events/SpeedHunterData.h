#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/SpeedHunterBaseData.h"
#include "events/TimeTrialRecord.h"

namespace vt {

class GameMessage;
struct UniAmountList;

/// One member's best run in a time-trial room. Its stored fields travel in their binary form.
struct SpeedHunterRecord : TimeTrialRecord {
    const UniAmountList& GetPlaceReward() const;
};

/// A time-trial room in full, as its own file holds it.
struct SpeedHunterData : SpeedHunterBaseData {
    bool Finished = false;      ///< the server has closed the results
    int64_t EndTime = 0;        ///< stored date
    MetaGame::League League{};  ///< the player's when joining; the server's answers carry none
    std::vector<std::shared_ptr<SpeedHunterRecord>> Records;

    /// A file that is missing or damaged gives a fresh room with the player's empty record.
    static std::shared_ptr<SpeedHunterData> Load(const std::string& id);
    /// Also deletes the files of earlier rooms.
    void Save() const;
    static void CleanUp(std::string_view exceptID);

    /// Every room that was loaded or received has one.
    std::shared_ptr<SpeedHunterRecord> MyRecord() const;
    /// Adds the player's empty record, unless there is one.
    void AddDefaultRecord();
    void SortRecords() { RankByResult(Records); }

    /// The run of the nearest member ahead, as last ranked. None when nobody ahead has one.
    std::shared_ptr<CarRecordSave> GetRelevantReplay() const;

    /// Sends the player's record. The server answers with the whole room, which is saved if it is still the player's.
    void Upload(const std::function<void(std::shared_ptr<GameMessage>)>& startCallback = {},
                std::function<void(std::shared_ptr<SpeedHunterData>)> endCallback = {}) const;
};

}  // namespace vt
