/*
 * Hands out the starter bundle in two stages. `Reward` gathers the skin, its plate and the other
 * rewards into one list, then starts a routine that adds the car, waits for its reveal to close,
 * and only then collects the list and marks the deal as bought.
 */
#include "shop/StarterDealConfig.h"

#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/reveal/PopupRevealCard.h"
#include "platform/core/reflect/Describe.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

Routine GiveOutCo(MetaGame::ECard car, std::vector<UniAmount> extras) {
    co_await NextFrame();
    // The routine may run while a popup is open or no profile is loaded, and it needs the screen
    // free and the profile present.
    co_await Until([] { return !PopupSystem::ShowingPopup() && Game::gamePlayer; });

    const auto card = std::make_shared<Card>(car);
    Game::gamePlayer->AddCard(card);
    // Without a reveal in the scene the rewards must not wait for one.
    if (PopupRevealCard::Open("Gift", {card}, {})) {
        // The reveal has to be seen open first. Otherwise the second wait could pass before it
        // appears, and the extras would be collected too early.
        co_await Until([] { return PopupSystem::ShowingPopup(); });
        co_await Until([] { return !PopupSystem::ShowingPopup(); });
    }

    UniAmount::ExpandAndCollect(extras);
    Game::gamePlayer->StartDealBought = true;
    // Listeners are told last, when the car, the extras and the flag are all in place.
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

}  // namespace

VT_CLASS(StarterDealConfig, ScriptableObjectSafer, IAP, DurationSeconds, StartingLeague, LimitStartLeagueMax, Car,
         SkinReward, OtherRewards);

void StarterDealConfig::Reward() const {
    std::vector<UniAmount> extras{SkinReward};
    // The lookup may find no skin, and a skin may have no plate; either way the list goes on
    // without one.
    if (const auto skin = Game::settings().GetSkin(SkinReward.id); skin && !skin->BundledPlate.empty()) {
        extras.push_back(UniAmount::Make(UniAmount::Type::PLATE, skin->BundledPlate, 1));
    }
    extras.insert(extras.end(), OtherRewards.Items.begin(), OtherRewards.Items.end());

    Game::RunAcrossScenes(GiveOutCo(Car, extras));
}

}  // namespace vt
