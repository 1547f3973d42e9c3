#include "shop/StarterDealConfig.h"

#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

Routine GiveOutCo(MetaGame::ECard car, std::vector<UniAmount> extras) {
    co_await NextFrame();
    co_await Until([] { return !PopupSystem::ShowingPopup() && Game::gamePlayer; });

    Game::gamePlayer->AddCard(std::make_shared<Card>(car));
    PopupSystem::HideAll();
    // TODO(garage): reveal the card from the chest "Gift", and wait until that popup has come and gone.

    UniAmount::ExpandAndCollect(extras);
    Game::gamePlayer->StartDealBought = true;
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

}  // namespace

VT_CLASS(StarterDealConfig, ScriptableObjectSafer, IAP, DurationSeconds, StartingLeague, LimitStartLeagueMax, Car,
         SkinReward, OtherRewards);

void StarterDealConfig::Reward() const {
    std::vector<UniAmount> extras{SkinReward};
    if (const auto skin = Game::settings().GetSkin(SkinReward.id); skin && !skin->BundledPlate.empty()) {
        extras.push_back(UniAmount::Make(UniAmount::Type::PLATE, skin->BundledPlate, 1));
    }
    extras.insert(extras.end(), OtherRewards.Items.begin(), OtherRewards.Items.end());

    Singleton<Game>::DoIfNotNull([&](Game& game) { game.StartRoutine(GiveOutCo(Car, extras)); });
}

}  // namespace vt
