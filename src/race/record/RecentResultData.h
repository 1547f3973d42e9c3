#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/settings/MetaGame.h"

namespace vt {

struct CarRecordSave;
struct UserAdditionalData;

/// One row of the results that others have driven in a league race.
struct RecentResultData {
    int32_t Id = 0;  ///< the place, from 1
    std::string Name;
    std::string Plate;
    MetaGame::ECard car{};
    std::shared_ptr<UserAdditionalData> uad;
    int32_t carLevel = 0;
    MetaGame::Rank carRank{};
    int32_t upgrade = 0;
    float Time = 0;  ///< seconds
    bool isMe = false;
    std::shared_ptr<CarRecordSave> refRecord;  ///< none in the player's own row
};

}  // namespace vt
