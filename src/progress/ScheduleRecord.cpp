/*
 * Finds or creates the player's latch record for a feature, and converts a latched end for
 * display.
 */
#include "progress/ScheduleRecord.h"

#include "framework/component/MPBehaviour.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(ScheduleRecord, ID, EndTime);

std::shared_ptr<ScheduleRecord> ScheduleRecord::Get(const std::shared_ptr<GamePlayer>& player, std::string_view id) {
    if (!player) {
        return nullptr;
    }
    if (const auto known = FindBy(player->SRs, &ScheduleRecord::ID, id)) {
        return known;
    }

    // The new record has EndTime 0, which readers take as nothing latched.
    const auto added = std::make_shared<ScheduleRecord>(std::string(id));
    player->SRs.push_back(added);
    MPBehaviour::NotifyChange(player);
    return added;
}

DateTime ScheduleRecord::GetLocalEndTime() const {
    // Uses the zone's offset as it is now, not as it will be at the stored end.
    return DateTime::FromBinary(EndTime) + TimeZone::OffsetAtUniversal(WallClock::UtcNow());
}

}  // namespace vt
