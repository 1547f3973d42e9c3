#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/CarDataRecord.h"
#include "framework/settings/MetaGame.h"
#include "platform/core/codec/Bytes.h"

namespace vt {

class GamePlayer;
struct CarRecordSave;

/// One player's best run on a track that a whole group races: that of the daily stars, or of a time-trial room.
struct TimeTrialRecord {
    std::string UserID;
    std::string Name;
    std::string Plate;
    std::vector<std::shared_ptr<CarDataRecord>> Car;  ///< at most one
    Bytes ReplayData;                                 ///< empty when the server did not send it
    float Result = 0;                                 ///< seconds; 0 before the first run
    float RecordedLenght = 0;

    // Not stored: set by ranking.
    int32_t Place = 0;          ///< from 1
    float ReferenceResult = 0;  ///< the leader's

    bool Raced() const { return Result != 0; }
    bool HasReplay() const { return !ReplayData.empty(); }
    bool CanBeGhost() const { return HasReplay() && !Car.empty(); }
    /// The run as a ghost drives it. The record must carry a car.
    std::shared_ptr<CarRecordSave> GetCRS() const;
    /// Takes the player's account id, name and plate.
    void SetGP(const GamePlayer& player);

    /// Lower is better. Times count to a tenth of a millisecond; no result, or a senseless one, comes last.
    int32_t RankingKey() const;
};

/// Sorts the records, fastest first, and numbers their places.
template <class Record>
void RankByResult(std::vector<std::shared_ptr<Record>>& records) {
    std::ranges::stable_sort(records, {}, &Record::RankingKey);

    int32_t place = 0;
    for (const std::shared_ptr<Record>& record : records) {
        record->Place = ++place;
        record->ReferenceResult = records.front()->Result;
    }
}

/// The zone that a challenge is raced on, which every player works out alike from its id.
MetaGame::Zone ZoneOfChallenge(std::string_view id);

}  // namespace vt
