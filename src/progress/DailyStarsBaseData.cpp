/*
 * Ties the profile's small entry for a daily stars challenge to the full state in its file. The id
 * serves both as the key for loading that state and as the moment at which the challenge ends.
 */
#include "progress/DailyStarsBaseData.h"

#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "progress/DailyStarsConfig.h"
#include "progress/DailyStarsData.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_RECORD(DailyStarsBaseData, ID, FakeEndTime);

std::string DailyStarsBaseData::GetHash() const {
    return std::string(DailyStarsConfig::ChallengeID);
}

DateTime DailyStarsBaseData::EndTime() const {
    if (ID == 0) {
        return {};
    }
    if (ID > DateTime().ToUnixSeconds() && ID < DateTime::Max().ToUnixSeconds()) {
        return LHelp::FromTimestampUTC(DateTime::FromUnixSeconds(ID).ToUnixMilliseconds());
    }

    Console::Error("The daily stars challenge {} has no end that is a date", ID);
    ChallengePageUI::Current = nullptr;
    if (const auto player = Game::gamePlayer) {
        // Clearing the list may release the last owner of this object, so no member may be read
        // after it.
        player->DailyStars.clear();
        MPBehaviour::NotifyChange(player);
    }
    return {};
}

std::shared_ptr<DailyStarsData> DailyStarsBaseData::ToData() {
    // A full state is itself an entry and returns itself; only a plain entry loads and caches one.
    if (auto full = std::dynamic_pointer_cast<DailyStarsData>(shared_from_this())) {
        return full;
    }

    if (!CachedData) {
        CachedData = DailyStarsData::Load(ID);
        CachedData->RemoveDuplicateRecords();
    }
    return CachedData;
}

}  // namespace vt
