#include "garage/deck/DeckUI.h"

#include <algorithm>

#include "car/stats/CarConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/Card.h"
#include "game/profile/FavoriteCars.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/fusing/PopupFuse.h"
#include "garage/tiles/NonOwnedCardItem.h"
#include "garage/tiles/OwnedCardItem.h"
#include "livery/LiveryConfig.h"
#include "livery/gallery/PopupLiveries.h"
#include "lobby/PopupSettings.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "progress/ScheduleConfig.h"
#include "rendering/DynamicTargetFPS.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

/// The car details' page that tells from which league fusing opens.
constexpr std::string_view kPartsPageName = "PartsScroll";
constexpr float kRealCarKey = 1000;
constexpr float kSpaceAboveSection = 92;  ///< units of the list left above a section that it scrolls to

int Rarity(const Card& card) {
    return static_cast<int>(CarConfig::GetBaseRank(card.type));
}

bool IsOwnedBefore(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) {
    const int byRankAndLevel = (static_cast<int>(b->rank) - static_cast<int>(a->rank)) * 1000 + (b->level - a->level);
    return byRankAndLevel != 0 ? byRankAndLevel < 0 : Rarity(*b) < Rarity(*a);
}

float MissingKey(const CarConfig& config) {
    return static_cast<float>(config.BaseRank) + (config.IsFakeCommingSoon ? 0 : kRealCarKey);
}

}  // namespace

VT_CLASS(DeckUI, MPBehaviour, singleton, scroll, OwnedCardsAnchor, NonOwnedGroup, SpecialSection, FuseLock, LiveryLock,
         LiveryBadge, FavoriteSection, FavoriteStreet, FavoriteOffroad, FavoriteMuscle, FavoriteSuper,
         FavoriteStreetEmpty, FavoriteOffroadEmpty, FavoriteMuscleEmpty, FavoriteSuperEmpty);
VT_METHODS(DeckUI, ScrollChanged, ScrollToCars, OnFuse, OnLiveries, OnAccount);

std::vector<std::shared_ptr<Card>> DeckUI::OwnedInOrder(const GamePlayer& player) {
    std::vector<std::shared_ptr<Card>> cards = player.Cards;
    std::ranges::stable_sort(cards, IsOwnedBefore);
    return cards;
}

std::vector<Ref<CarConfig>> DeckUI::MissingInOrder(const GamePlayer& player) {
    const ScheduleConfig* schedule = Game::settings().ScheduleConfig.Get();
    std::vector<Ref<CarConfig>> missing;
    for (const MetaGame::ECard car : EnumValues<MetaGame::ECard>()) {
        const bool hidden = schedule != nullptr && schedule->IsCarHidden(player, car);
        if (car != MetaGame::ECard::COMINGSOON && !player.HasCard(car) && !hidden) {
            missing.push_back(CarConfig::GetCardSafe(car));
        }
    }
    std::ranges::stable_sort(
        missing, [](const Ref<CarConfig>& a, const Ref<CarConfig>& b) { return MissingKey(*a) > MissingKey(*b); });
    return missing;
}

void DeckUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);

    ShowFavorites(*player);
    if (!ownedCards.empty() && !IsInSight()) {
        ownedAreStale = true;
    } else {
        ShowOwned(*player);
    }
    const std::vector<Ref<CarConfig>> missing = MissingInOrder(*player);
    AssignSubArray(missing, nonOwnedCards);
    NonOwnedGroup->SetActive(!missing.empty());
    ShowLocks(*player);
}

// Runs after the pages have moved this frame, and before they are laid out and drawn.
void DeckUI::OnLateFrame() {
    if (ownedAreStale && IsInSight() && IsAssigned()) {
        ShowOwned(*AssignedTo());
    }
}

bool DeckUI::IsInSight() const {
    const Ref<Canvas> page = GetNode().GetInParents<Canvas>();
    return !page || page->IsEnabled();
}

void DeckUI::ShowOwned(const GamePlayer& player) {
    ownedAreStale = false;
    AssignSubArray(OwnedInOrder(player), ownedCards);
}

Ref<OwnedCardItem> DeckUI::TileOf(const std::shared_ptr<Card>& card) {
    if (!card) {
        return {};
    }
    if (ownedAreStale && IsAssigned()) {
        ShowOwned(*AssignedTo());
    }
    const auto tile = std::ranges::find_if(
        ownedCards, [&](const Ref<OwnedCardItem>& item) { return item && item->AssignedTo() == card; });
    return tile != ownedCards.end() ? *tile : Ref<OwnedCardItem>();
}

void DeckUI::ShowFavorites(GamePlayer& player) {
    const bool unlocked = player.HighestLeague() >= Game::settings().FavoritesUnlock;
    FavoriteSection->SetActive(unlocked);
    if (!unlocked) {
        return;
    }

    if (!player.Favorites) {
        player.Favorites = std::make_shared<FavoriteCars>();
    }
    const struct {
        MetaGame::Type type;
        const Ref<OwnedCardItem>& tile;
        const Ref<Node>& empty;
    } slots[] = {{MetaGame::Type::Street, FavoriteStreet, FavoriteStreetEmpty},
                 {MetaGame::Type::Offroad, FavoriteOffroad, FavoriteOffroadEmpty},
                 {MetaGame::Type::Muscle, FavoriteMuscle, FavoriteMuscleEmpty},
                 {MetaGame::Type::Super, FavoriteSuper, FavoriteSuperEmpty}};
    for (const auto& slot : slots) {
        const std::shared_ptr<Card> card = player.Favorites->Get(slot.type, player);
        if (card) {
            slot.tile->Assign(card);
        } else {
            slot.tile->BindFavoriteText(slot.type);
        }
        slot.tile->GetNode().SetActive(card != nullptr);
        slot.empty->SetActive(card == nullptr);
    }
}

bool DeckUI::IsLiveryOpen(GamePlayer& player) {
    const GameSettings& settings = Game::settings();
    const LiveryConfig& liveries = *settings.LiveryConfig;
    if (player.League() < liveries.UnlockLeague || !(liveries.Enabled || Game::isDebugBuild())) {
        return false;
    }
    return std::ranges::any_of(settings.Skins(), [&](const std::shared_ptr<SkinData>& skin) {
        return skin->Livery && player.BuiltCard(skin->ForCar);
    });
}

bool DeckUI::IsFuseLocked(GamePlayer& player, MetaGame::League partPageLeague) {
    return player.NParts.empty() && player.HighestLeague() < partPageLeague;
}

void DeckUI::ShowLocks(GamePlayer& player) {
    const bool liveryLocked = !IsLiveryOpen(player);
    const bool fuseLocked = IsFuseLocked(player, GetPartpageUnlockLeague());
    LiveryLock->SetActive(liveryLocked);
    FuseLock->SetActive(fuseLocked);
    SpecialSection->SetActive(!(liveryLocked && fuseLocked));
    LiveryBadge->SetActive(Game::lowImportantData && Game::lowImportantData->LiveryBadge && !liveryLocked);
}

// The car details' parts page is asked once; until the popup exists, no league is known to open it.
MetaGame::League DeckUI::GetPartpageUnlockLeague() {
    if (cachedPartUnlockLeage < MetaGame::League::LeagueMAX) {
        return cachedPartUnlockLeage;
    }
    Singleton<PopupCardDetails>::DoIfNotNull([this](PopupCardDetails& details) {
        const std::vector<HSnapPage>& pages = details.Swiping->pages;
        const auto found = std::ranges::find(pages, kPartsPageName, &HSnapPage::GetName);
        if (found != pages.end()) {
            cachedPartUnlockLeage = found->unlockLeague;
        }
    });
    return cachedPartUnlockLeage;
}

void DeckUI::ScrollChanged(Vec2 position) const {
    DynamicTargetFPS::BoostWhileScrolling(position);
}

void DeckUI::ScrollToCars() {
    scrolling.Stop();
    scrolling = StartRoutine(Scroll(OwnedCardsAnchor, kScrollToCarsSeconds));
}

// Eases towards a place that keeps the section just below the top, wherever the list was.
Routine DeckUI::Scroll(Ref<Rect> section, float seconds) {
    const float start = Time::Now();
    const Ref<Rect> content = scroll->content;
    for (;;) {
        const float range = content->Height() - scroll->GetNode().Get<Rect>()->Height();
        const float belowTop = content->Box().max.y - section->BoxIn(content->GetNode()).max.y;
        const float destination = range > 0 ? 1 - (belowTop - kSpaceAboveSection) / range : 1;
        const float share = Clamp01((Time::Now() - start) / seconds);
        if (share >= 1) {
            scroll->SetVerticalPosition(Clamp01(destination));
            co_return;
        }
        const float position = scroll->Position().y;
        scroll->SetVerticalPosition(Clamp01(position + share * (destination - position)));
        co_await NextFrame();
    }
}

void DeckUI::OnFuse() const {
    if (FuseLock->IsActive()) {
        ToastSystem::Show(EKey::LOCKED);
        return;
    }
    ShowPopup<PopupFuse>(Game::gamePlayer);
}

void DeckUI::OnLiveries() const {
    if (LiveryLock->IsActive()) {
        ToastSystem::Show(EKey::LOCKED);
        return;
    }
    ShowPopup<PopupLiveries>(Game::gamePlayer);
}

void DeckUI::OnAccount() const {
    Singleton<PopupSettings>::DoIfNotNull([](PopupSettings& settings) { settings.OnAccount(); });
}

}  // namespace vt
