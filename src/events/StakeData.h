#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/CarDataRecord.h"
#include "events/SpeedStakeEventConfig.h"

namespace vt {

enum class StakeResult : int32_t { ONGOING, LEFTWIN, RIGHTWIN, FINISH };

/// A race between two other players that can be bet on.
struct StakeData {
    std::string ID;  ///< empty for a tier without a stake
    SpeedStakeEventConfig::Tier Tier{};
    int64_t EndTime = 0;  ///< stored date at which betting ends
    StakeResult Result = StakeResult::ONGOING;
    MetaGame::League League{};
    int32_t Race = 0;
    bool Flipped = false;  ///< the right player's run comes first in `RaceRecording`

    std::string LeftUserID;
    std::string LeftName;
    std::string LeftPlate;
    std::vector<std::shared_ptr<CarDataRecord>> LeftCar;  ///< one
    int32_t LeftBets = 0;                                 ///< chips of all players

    std::string RightUserID;
    std::string RightName;
    std::string RightPlate;
    std::vector<std::shared_ptr<CarDataRecord>> RightCar;
    int32_t RightBets = 0;

    Bytes RaceRecording;  ///< a race pair message

    bool Finished() const { return Result != StakeResult::ONGOING; }
    /// Whether betting is over. The result comes some time later.
    bool HasEnded() const;
};

/// One row of the betting event's leaderboard.
struct StakeRankItemData {
    std::string Plate;
    std::string Name;
    std::string UserId;
    int32_t Event2Count = 0;
    int32_t Ranking = 0;  ///< from 1
};

/// A leaderboard with the player's own row apart.
struct StakeRankData {
    int64_t EndTime = 0;  ///< stored date
    std::shared_ptr<StakeRankItemData> Self = std::make_shared<StakeRankItemData>();
    std::vector<std::shared_ptr<StakeRankItemData>> Others;

    /// A board made up here, without the server, to look at the leaderboard's rows.
    static StakeRankData Load();
    /// Rows 1 to `count`, with ten times their ranking in points.
    static std::vector<std::shared_ptr<StakeRankItemData>> LoadOthers(int32_t count);
};

/// The stakes that the server last sent.
struct StakeDataSet {
    std::vector<std::shared_ptr<StakeData>> Set;
    std::vector<std::shared_ptr<StakeRankItemData>> LBRelevant;  ///< the rows around the player's own
    bool IsOver = false;                                         ///< the event had ended when they came

    /// Each account has one file.
    static std::string GetFilename();
    void Save() const;
    /// A set from the server, joined by the stored stakes that the player is not done with; without one, the stored
    /// set. Either is cleaned up.
    static std::shared_ptr<StakeDataSet> Load(std::shared_ptr<StakeDataSet> received);
    /// Leaves one stake or empty slot for each tier, in the order of the tiers. Of two stakes the older stays.
    static void InternalLoad(StakeDataSet& stakes);
};

}  // namespace vt
