/*
 * Binds the blueprint shop's config and a profile to the popup and draws the season countdown, the
 * currency owned and the rows of offers. OpenPopup supplies the settings' config and the current
 * profile; Assign updates the offer state and then fills the widgets.
 */
#include "shop/offers/PopupSnippetShop.h"

#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/ScrollArea.h"
#include "progress/SeasonData.h"
#include "shop/SnippetOfferState.h"
#include "shop/SnippetShopConfig.h"
#include "shop/offers/SnippetShopItem.h"

namespace vt {

VT_CLASS(PopupSnippetShop, MPBehaviour, singleton, popup, Scroll, OwnedCurrency, CountDown, Items);

void PopupSnippetShop::OpenPopup() {
    if (Game::gamePlayer) {
        ShowPopup<PopupSnippetShop>(SnippetShopView{Game::settings().SnippetShopConfig, Game::gamePlayer});
    }
}

void PopupSnippetShop::Assign(SnippetShopView pair) {
    MPBehaviourOf::Assign(pair);
    const auto& [config, player] = pair;
    if (!config || !player || !Game::gamePlayer) {
        return;
    }
    popup.ShowDelegate = [this] { ScrollToTop(); };

    // Runs before the rows are bound below, so that they are drawn from the updated state. It
    // works on the current profile, which is why that is checked as well as the bound one.
    config->UpdateState(*Game::gamePlayer);

    // A season that the server has not named yet has no end to count to.
    const std::shared_ptr<SeasonData> season = player->ActiveSeason;
    const bool seasonal = season && season->ID != 0;
    SetActiveIfNeeded(CountDown->GetNode(), seasonal);
    if (seasonal) {
        CountDown->Assign(DateTime::FromBinary(season->EndTime), Ref<MPBehaviour>(*this));
    }
    // The balance is capped before it is narrowed to 32 bits: 3,000,000,000 shows as 2,147,483,647
    // instead of wrapping to a negative number.
    OwnedCurrency->Assign(
        UniAmount::Currency(UniIDs::Snippet, static_cast<int32_t>(std::min<int64_t>(player->Snippet, INT32_MAX))));
    AssignSubArray(player->SnippetShop, Items);
}

void PopupSnippetShop::ScrollToTop() const {
    ScrollToTopSettled(*Scroll);
}

}  // namespace vt
