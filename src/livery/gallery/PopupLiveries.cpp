/*
 * Lists the community's liveries in a popup and keeps one blank livery per skin for free slots.
 * Assign takes the list from the local data, marks and sorts it, and binds it to the tiles. It
 * also installs the handlers that run when the popup opens and closes. GetEmpty is independent of
 * that list and needs just the gallery's instance, which owns the blanks.
 */
#include "livery/gallery/PopupLiveries.h"

#include <algorithm>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "garage/deck/DeckUI.h"
#include "livery/LiverySetup.h"
#include "livery/gallery/LiverySkinItem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Collation.h"
#include "platform/ui/controls/ScrollArea.h"
#include "shop/SkinData.h"
#include "shop/page/ShopUI.h"

namespace vt {

VT_CLASS(PopupLiveries, MPBehaviour, singleton, popup, Scroll);

namespace {

using Livery = std::shared_ptr<LiverySetup>;

/// The base skin's order: its car's owner first, then the car's rank, whether the shop's draws give the car, and the
/// skin's tier and name.
struct SortKey {
    bool owned = false;
    int rank = 0;
    bool inShop = false;
    int tier = 0;
    std::string name;
};

SortKey KeyOf(const GamePlayer& player, const LiverySetup& livery) {
    const std::shared_ptr<SkinData> skin = Game::settings().GetSkin(livery.skin);
    // A livery whose skin is unknown keeps the defaults: not owned, rank 0, not in the shop, tier
    // 0. It therefore sorts after the liveries of owned cars.
    if (!skin) {
        return {.name = livery.skin};
    }
    const Ref<CarConfig> car = CarConfig::GetCardSafe(skin->ForCar);
    const Ref<ShopUI> shop = Singleton<ShopUI>::Instance();
    return {.owned = player.GetOwnedCard(skin->ForCar) != nullptr,
            .rank = car ? static_cast<int>(car->BaseRank) : 0,
            .inShop = shop && shop->IsCarInGacha(skin->ForCar),
            .tier = static_cast<int>(skin->Tier),
            .name = skin->SkinName};
}

}  // namespace

// The first key that differs decides: an owned car of rank 3 precedes an unowned one of rank 1,
// and among owned cars rank 1 precedes rank 3. Equal keys give false both ways, as the sort
// requires.
bool PopupLiveries::ComesFirst(const GamePlayer& player, const LiverySetup& a, const LiverySetup& b) {
    const SortKey left = KeyOf(player, a);
    const SortKey right = KeyOf(player, b);
    if (left.owned != right.owned) {
        return left.owned;
    }
    if (left.rank != right.rank) {
        return left.rank < right.rank;
    }
    if (left.inShop != right.inShop) {
        return left.inShop;
    }
    if (left.tier != right.tier) {
        return left.tier < right.tier;
    }
    return Collate(left.name, right.name) < 0;
}

void PopupLiveries::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    // The list is a copy, so sorting leaves the stored order alone, but the liveries in it are
    // shared and the Community mark reaches the stored objects.
    std::vector<Livery> liveries =
        Game::lowImportantData ? Game::lowImportantData->CommunityLiveries : std::vector<Livery>();
    for (const Livery& livery : liveries) {
        livery->Community = true;
    }
    // The player must not be null here. A stable sort keeps liveries with equal keys in their
    // stored order.
    std::ranges::stable_sort(liveries, [&](const Livery& a, const Livery& b) { return ComesFirst(*player, *a, *b); });
    AssignSubArray(liveries, items, 1);

    popup.ShowDelegate = [self = Ref<PopupLiveries>(*this)] {
        if (self && self->Scroll) {
            self->Scroll->SetVerticalPosition(1);
        }
        const auto& data = Game::lowImportantData;
        // Opening the gallery counts as having seen the new liveries. The badge is cleared and
        // saved once, and the deck is bound again so that it reads the cleared flag.
        if (data && data->LiveryBadge) {
            data->LiveryBadge = false;
            data->Save();
            Singleton<DeckUI>::DoIfNotNull([](DeckUI& deck) { deck.ReAssign(); });
        }
    };
    popup.HideDelegate = [self = Ref<PopupLiveries>(*this)] {
        if (self) {
            self->CleanAssignment();
        }
    };
}

Livery PopupLiveries::GetEmpty(const SkinData& sd) {
    const Ref<PopupLiveries> gallery = Singleton<PopupLiveries>::Instance();
    if (!gallery) {
        return nullptr;
    }
    // The reference points into the map, so filling it below stores the blank for the next
    // request.
    Livery& blank = gallery->empty[sd.SkinName];
    if (!blank) {
        blank = std::make_shared<LiverySetup>();
        blank->skin = sd.SkinName;
        blank->Init();
        blank->Adding = true;
    }
    return blank;
}

}  // namespace vt
