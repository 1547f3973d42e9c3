#include "events/VeloRankState.h"

#include <algorithm>

#include "events/VeloRankConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(VeloRankRecord, UserID, Name, Plate);
VT_RECORD(VeloRankDayRecord, UserID, ResultTime, ReplayTime, ReplayData, Car);
VT_RECORD(VeloRankDay, Records);
VT_CLASS(VeloRankState, VeloRankStateBase, EndTime, Tier, Week, Finished, UpdatedAfterTimeup, Players, Days);

std::shared_ptr<VeloRankDay> VeloRankState::GetDay(int32_t day) {
    if (day < 0) {
        return nullptr;
    }

    while (std::ssize(Days) < Game::settings().VeloRankConfig->Days) {
        Days.push_back(std::make_shared<VeloRankDay>());
    }
    return day < std::ssize(Days) ? Days[day] : nullptr;
}

std::shared_ptr<VeloRankDayRecord> VeloRankState::GetMyDay(int32_t day) {
    const std::shared_ptr<VeloRankDay> found = GetDay(day);
    if (!found) {
        return nullptr;
    }

    const std::string& account = Game::gamePlayer->CloudKitID;
    const auto own = std::ranges::find(found->Records, account, &VeloRankDayRecord::UserID);
    if (own != found->Records.end()) {
        return *own;
    }
    return found->Records.emplace_back(std::make_shared<VeloRankDayRecord>(VeloRankDayRecord{.UserID = account}));
}

}  // namespace vt
