/*
 * Keeps the player's day passes: looks up or adds their records, decides which are active, and
 * books purchases and claims. An ordinary pass is active while its Count is not 0, whereas a
 * conditioned one follows the passes it depends on and uses Count only to remember its single
 * claim. Checking conditions goes through Get, so even a question about a pass can add records to
 * the profile.
 */
#include "shop/DealCardData.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "shop/DealCardConfig.h"
#include "shop/IdleConfig.h"
#include "shop/IdleState.h"

namespace vt {

VT_RECORD(DealCardData, ID, Last, Count);

std::shared_ptr<DealCardData> DealCardData::Get(GamePlayer* player, std::string_view id) {
    if (player == nullptr) {
        return nullptr;
    }
    if (auto held = FindBy(player->DealCards, &DealCardData::ID, id)) {
        return held;
    }

    auto added = std::make_shared<DealCardData>(DealCardData{.ID = std::string(id)});
    // A pass with no iOS id and no unmet condition starts as permanent. Checking this may add
    // other records first, and a circle of conditions would never end.
    added->Count = added->IsFree() ? Permantent : 0;
    player->DealCards.push_back(added);
    return added;
}

int32_t DealCardData::SumOfPerk(const GamePlayer& player, int32_t DealCardConfig::* perk) {
    int32_t sum = 0;
    // By index, because asking whether a pass is active may add the records of those that it depends on.
    for (size_t i = 0; i < player.DealCards.size(); ++i) {
        if (const auto pass = player.DealCards[i]; pass->IsActive()) {
            // An active pass has a configuration, so it can be dereferenced here; negative perks
            // count as 0.
            sum += std::max(0, *pass->GetConfig().*perk);
        }
    }
    return sum;
}

Ref<DealCardConfig> DealCardData::GetConfig() const {
    if (!Config) {
        const auto& configs = Game::settings().DealCardConfigs;
        const auto named = std::ranges::find(configs, ID, [](const auto& config) { return config->Name(); });
        // A pass that was not found is searched for again on the next call, since only a found
        // configuration is kept.
        Config = named != configs.end() ? *named : nullptr;
    }
    return Config;
}

bool DealCardData::HasConditions() const {
    // True for an empty list. The passes are looked up in the current profile, and without one any
    // condition fails.
    return GetConfig() && std::ranges::all_of(Config->ConditionedOnOther, [](const auto& required) {
               const auto pass = Get(Game::gamePlayer.get(), required->Name());
               return pass && pass->IsActive();
           });
}

bool DealCardData::IsActive() const {
    // Permantent is -1, so testing against 0 rather than for a positive count keeps such passes
    // active.
    return GetConfig() && (Config->ConditionedOnOther.empty() ? Count != 0 : HasConditions());
}

bool DealCardData::IsFree() const {
    return GetConfig() && Config->IAP.IOS.empty() && HasConditions();
}

bool DealCardData::HasAdSkip() {
    if (!Game::gamePlayer) {
        return false;
    }

    // A copy, for the reason given in SumOfPerk.
    const auto passes = Game::gamePlayer->DealCards;
    // Config can be read directly because IsActive has just filled it.
    return std::ranges::any_of(passes, [](const auto& pass) { return pass->IsActive() && pass->Config->SkipsAds; });
}

bool DealCardData::CanClaim() const {
    return Count != Done && IsActive() && (Last == 0 || GamePlayer::Now() > NextClaimTime());
}

DateTime DealCardData::NextClaimTime() const {
    // After a claim on the 3rd at 15:00 this is the midnight that begins the 4th.
    return Last == 0 ? GamePlayer::Now() : DateTime::FromBinary(Last).Midnight().AddDays(1);
}

void DealCardData::Claim() {
    const std::vector<UniAmount> rewards = GetAndClaim();
    MPBehaviour::NotifyChange(Game::gamePlayer);
    UniAmount::ExpandAndCollect(rewards);
}

std::vector<UniAmount> DealCardData::GetAndClaim() {
    Last = GamePlayer::Now().ToBinary();

    // A conditioned pass pays its instant rewards, once; Done then makes CanClaim false for good.
    if (!GetConfig()->ConditionedOnOther.empty()) {
        Count = Done;
        return Config->InstantRewards;
    }
    // Days are used up by claims, not by the calendar, and a permanent pass stays at -1. The last
    // claim takes Count from 1 to 0, which also ends the pass's perks.
    if (Count > 0) {
        --Count;
    }
    return Config->DailyRewards;
}

void DealCardData::Buy() {
    const DealCardConfig& config = *GetConfig();
    if (config.Count > 0) {
        // Topping up adds to what is left: 5 claims and a 30-day purchase make 35.
        Count += config.Count;
    } else {
        // A conditioned pass is marked as claimed, since its instant rewards are granted below.
        Count = config.ConditionedOnOther.empty() ? Permantent : Done;
    }

    if (config.ExtraFastIdleChance > 0) {
        for (const auto& idle : Game::gamePlayer->Idle) {
            idle->QRCount = Game::settings().IdleConfig->FinalQuickRewardCount();
        }
    }
    UniAmount::ExpandAndCollect(config.InstantRewards);
}

}  // namespace vt
