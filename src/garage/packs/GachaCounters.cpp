/*
 * Looks up the current profile's counter records for a pack by its counter id and appends a record
 * when none matches. The references point into objects held by shared pointers, so they stay valid
 * when the list grows.
 */
#include "garage/packs/GachaCounters.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/packs/GachaConfig.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

/// With the starting values of the pack that the counter is named after, or else of the first pack.
GachaCounters StartCounters(const std::string& id) {
    const auto& packs = Game::settings().Gachas;
    // A shared counter id need not be the name of a pack, and then the first pack gives the
    // values. With no packs at all, at(0) throws.
    const auto named = std::ranges::find(packs, id, &Asset::Name);
    const GachaCounters& start = (named != packs.end() ? *named : packs.at(0))->StartingCounters;
    // Total and the IsGet fields keep their zeros, so a new record starts off the S back-off
    // curve.
    return {.ID = id, .Tier2 = start.Tier2, .Tier3 = start.Tier3, .Tier4 = start.Tier4, .Feat = start.Feat};
}

}  // namespace

VT_RECORD(GachaCounters, ID, Tier2, Tier3, Tier4, Feat, Total, IsGetTier2, IsGetTier3, IsGetTier4);
VT_RECORD(GachaOtherCounters, ID, Guar);

GachaCounters& GachaCounters::Get(const GachaConfig& pack) {
    auto& records = Game::gamePlayer->GCnts;
    const std::string& id = pack.GetCounterID();
    const auto found = std::ranges::find(records, id, &GachaCounters::ID);
    return found != records.end() ? **found : *records.emplace_back(std::make_shared<GachaCounters>(StartCounters(id)));
}

GachaOtherCounters& GachaCounters::GetOther(const GachaConfig& pack) {
    auto& records = Game::gamePlayer->GOCnts;
    const std::string& id = pack.GetOtherCounterID();
    const auto found = std::ranges::find(records, id, &GachaOtherCounters::ID);
    return found != records.end() ? **found : *records.emplace_back(std::make_shared<GachaOtherCounters>(id));
}

}  // namespace vt
