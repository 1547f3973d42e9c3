/*
 * Grants a purchased bundle and tells whether the current profile already has it. `Reward` only
 * starts a routine, which waits for a free screen and a loaded profile, records the deal under the
 * asset's name, collects the rewards and then notifies. `IsBought` reads that same record, so the
 * asset's name must stay stable.
 */
#include "shop/ShopDealConfig.h"

#include <algorithm>

#include "framework/popups/PopupSystem.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"

namespace vt {
namespace {

// The arguments are taken by value because the routine outlives the call that started it.
Routine GiveOut(std::string id, std::vector<UniAmount> rewards) {
    co_await NextFrame();
    // The profile is part of the condition since the lines below dereference it.
    co_await Until([] { return !PopupSystem::ShowingPopup() && Game::gamePlayer; });

    std::vector<SpecialDealState>& bought = Game::gamePlayer->BoughtSpecialDeals;
    // The search by id keeps a deal from being listed twice.
    if (std::ranges::find(bought, id, &SpecialDealState::id) == bought.end()) {
        bought.emplace_back(id, /*isProcessed=*/true);
    }
    UniAmount::ExpandAndCollect(rewards);
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

}  // namespace

VT_CLASS(ShopDealConfig, ScriptableObjectSafer, LocalizationKey, IAP, StartingLeague, Discnt, Value, Rewards);

bool ShopDealConfig::IsBought() const {
    // An entry that is not processed does not count as bought.
    return std::ranges::any_of(Game::gamePlayer->BoughtSpecialDeals,
                               [this](const SpecialDealState& deal) { return deal.processed && deal.id == Name(); });
}

void ShopDealConfig::Reward() const {
    Game::RunAcrossScenes(GiveOut(Name(), Rewards.Items));
}

const bool ShopDealConfig::forgotten = Engine::RestoreAtEnd(CurrentlyBuyingDeal);

}  // namespace vt
