/*
 * Keeps the regeneration clock and the daily refill counts of one currency. Get finds or adds a
 * profile's record by id, Regenerate turns elapsed time into units, and DailyUpdate clears counts
 * from another day. A stored date of 0 means that nothing is running or counted.
 */
#include "shop/RechargeRecord.h"

#include <algorithm>
#include <vector>

#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

bool ForgetUnlessToday(int64_t& lastRefill, int32_t& refills) {
    // Calendar days are compared, not 24 hours: a refill at 23:50 is forgotten ten minutes later.
    if (lastRefill == 0 || DateTime::FromBinary(lastRefill).Midnight() == GamePlayer::Today()) {
        return false;
    }

    lastRefill = 0;
    refills = 0;
    return true;
}

}  // namespace

VT_RECORD(RechargeRecord, ID, LBuyEByGems, LBuyEByAds, CBuyEByGems, CBuyEByAds, LEUpdate);

std::shared_ptr<RechargeRecord> RechargeRecord::Get(std::string_view id, GamePlayer* player) {
    if (player == nullptr) {
        player = Game::gamePlayer.get();
    }

    // Without a profile the record goes into this temporary list. The caller's pointer keeps it
    // alive, but nothing else remembers it.
    std::vector<std::shared_ptr<RechargeRecord>> nobodys;
    auto& records = player != nullptr ? player->RRs : nobodys;
    const auto found = std::ranges::find(records, id, &RechargeRecord::ID);
    if (found != records.end()) {
        return *found;
    }
    return records.emplace_back(std::make_shared<RechargeRecord>(RechargeRecord{.ID = std::string(id)}));
}

bool RechargeRecord::Regenerate(int64_t& held, int64_t maximum, TimeSpan period) {
    if (held >= maximum) {
        // A full stock stops the clock, so time spent at the maximum earns nothing later.
        LEUpdate = 0;
        return false;
    }

    const DateTime now = GamePlayer::Now();
    if (LEUpdate == 0) {
        // The first call below the maximum starts the period and adds no unit yet.
        LEUpdate = now.ToBinary();
        return true;
    }

    const int64_t periodSeconds = TruncateToInt64(period.TotalSeconds());
    const int64_t elapsed = FloorToInt(static_cast<float>(LHelp::GetTimeAgo(DateTime::FromBinary(LEUpdate))));
    if (periodSeconds <= 0 || elapsed <= periodSeconds) {
        return false;
    }

    // With a period of 300 seconds, 750 elapsed seconds add 2 units, and the new period starts 150
    // seconds ago.
    held = std::min(maximum, held + elapsed / periodSeconds);
    // The unfinished part of a period carries over.
    LEUpdate = held < maximum ? now.AddSeconds(-static_cast<double>(elapsed % periodSeconds)).ToBinary() : 0;
    return true;
}

bool RechargeRecord::DailyUpdate() {
    // Both calls are made before the results are joined, because || would skip the second one when
    // the first returns true.
    const bool hadGemRefills = ForgetUnlessToday(LBuyEByGems, CBuyEByGems);
    const bool hadAdRefills = ForgetUnlessToday(LBuyEByAds, CBuyEByAds);
    return hadGemRefills || hadAdRefills;
}

}  // namespace vt
