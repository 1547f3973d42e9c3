/*
 * Draws one tab of the bottom bar and decides when it should call for attention. Assign sets what
 * changes with the player: badges, end shapes, icon and title. SetSelected sets what changes while
 * the pages glide: width, fades, and the icon's size and height. The rules for the badges are
 * chosen by the page's title key, and they read both the player and screens that may not exist at
 * the time.
 */
#include "lobby/navigation/BottomBarItem.h"

#include "events/SpeedHunterBaseData.h"
#include "events/SpeedHunterData.h"
#include "events/VeloRankConfig.h"
#include "events/VeloRankHeaderItem.h"
#include "events/VeloRankState.h"
#include "events/VeloRankStateBase.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/popups/rows/RankBadge.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/FavoriteCars.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "lobby/navigation/BottomBarUI.h"
#include "lobby/toolkit/TabEnds.h"
#include "lobby/toolkit/UIHighlightable.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/screens/DailyStarsOfferItem.h"
#include "shop/packs/GachaItem.h"
#include "shop/page/ShopUI.h"

namespace vt {
namespace {

bool IsMainPageCalling(const GamePlayer& player) {
    // The lobby may not exist yet, so it is tested before use. Plates waiting to be unlocked call
    // the player even without it.
    const Ref<MainUI> lobby = Singleton<MainUI>::Instance();
    return !player.ToUnlockPlates.empty() || (lobby && lobby->HasBadges());
}

bool IsChallengePageCalling(const GamePlayer& player) {
    // Only the first entry counts. It calls once its time has run out, not while it is still
    // running.
    const auto trial = player.SpeedHunters.empty() ? nullptr : player.SpeedHunters.front()->ToData();
    return (trial && LHelp::GetTimeLeft(DateTime::FromBinary(trial->EndTime)) <= 0) ||
           DailyStarsOfferItem::ShouldBeBadged();
}

bool IsSocialPageCalling(const GamePlayer& player) {
    const auto week = player.VeloRanks.empty() ? nullptr : player.VeloRanks.front()->ToData();
    return week && week->IsTimedOut();
}

bool IsShowing(const OptionalRef<GachaItem>& pack) {
    // The order matters: an absent pack must be ruled out before its node is asked for.
    return pack && pack->GetNode().IsActive() && pack->IsAssigned();
}

/// A ticket is waiting to be spent on a pack that the shop shows.
bool IsShopCalling(const GamePlayer& player) {
    const Ref<ShopUI> shop = Singleton<ShopUI>::Instance();
    // A ticket alone is not enough: with CouponCar at 2 but the basic car pack hidden, that ticket
    // gives no badge. Without a shop there is none at all.
    return shop && ((player.CouponCar > 0 && IsShowing(shop->BasicCarGacha)) ||
                    (player.CouponPart > 0 && IsShowing(shop->BasicPartGacha)) ||
                    (player.CouponSCar > 0 && shop->HasSpecialGacha()));
}

// A key without a rule here, such as DECK, gives false. That tab is highlighted through its
// upgrade arrow instead.
bool IsCalling(std::string_view key, const GamePlayer& player) {
    return (key == "SHOP" && IsShopCalling(player)) || (key == "MAIN" && IsMainPageCalling(player)) ||
           (key == "CHALLENGES" && IsChallengePageCalling(player)) || (key == "SOCIAL" && IsSocialPageCalling(player));
}

}  // namespace

VT_ENUM(UpgradeType, Level, Upgrade, RankUp);
// The tab's idx is not listed, because BottomBarUI::Assign numbers the pages itself.
VT_RECORD(MetagamePage, Image, NameLocStr, PageName);
VT_CLASS(BottomBarItem, MPBehaviour, BGLeft, BGMiddle, BGRight, BGLeftSelected, BGMiddleSelected, BGRightSelected, Icon,
         DeckBadge, Hightlight, TitleText, SelectedGroup, ArrowGroup, ArrowLeft, ArrowRight, IconScaleUp,
         IconAnimRaiseHeight, UpgradeBadge, RankBadge);
VT_METHODS(BottomBarItem, OnTap);

void BottomBarItem::OnWake() {
    MPBehaviour::OnWake();
    // SetSelected places the icon relative to this resting position, so repeated calls do not add
    // up and lift it ever higher.
    ImageOrigAPos = Icon->GetRect().AnchoredPosition();
}

void BottomBarItem::Assign(Tab tab) {
    MPBehaviourOf::Assign(tab);

    const MetagamePage& page = tab.Assignment1;
    // A tab is named for its page, so that scripts and the tutorial can tell the tabs apart.
    GetNode().SetName(page.PageName + "Tab");
    ShowBadges(page.NameLocStr, *tab.Assignment2);
    ShowEnds(page.idx);
    Icon->SetSprite(page.Image);
    SetText(TitleText, Game::localization->Get(page.NameLocStr));
}

// Tries the kinds from best to least and stops at the first that some card allows. A rank-up
// counts for any card, while the other two look only at favourites once the player's highest
// league has reached FavoritesUnlock.
std::optional<UpgradeType> BottomBarItem::AffordableUpgrade(GamePlayer& player) {
    if (std::ranges::any_of(player.Cards, &Card::CanRankup)) {
        return UpgradeType::RankUp;
    }

    const bool onlyFavorites = player.HighestLeague() >= Game::settings().FavoritesUnlock;
    // The view is lazy and runs the filter anew for each search. It cannot be const, because a
    // filter view can only be iterated when it is mutable.
    auto eligible = player.Cards | std::views::filter([&](const std::shared_ptr<Card>& card) {
                        return !onlyFavorites || player.Favorites->IsFavorited(card->type);
                    });
    if (std::ranges::any_of(eligible, &Card::CanBuyUpgrade)) {
        return UpgradeType::Upgrade;
    }
    return std::ranges::any_of(eligible, &Card::IsUpgradable) ? std::optional(UpgradeType::Level) : std::nullopt;
}

void BottomBarItem::ShowBadges(std::string_view key, GamePlayer& player) const {
    const std::optional<UpgradeType> upgrade = key == "DECK" ? AffordableUpgrade(player) : std::nullopt;
    const bool isCalling = IsCalling(key, player);

    ShowUpgradeArrow(upgrade);
    SetActiveIfNeeded(DeckBadge, isCalling);
    // Either reason lights the tab, but the badge and the arrow stay separate: an affordable
    // upgrade alone shows the arrow without the badge.
    Hightlight->SetEnabled(isCalling || upgrade);
    if (key == "SOCIAL") {
        ShowRank(player);
    } else {
        SetActiveIfNeeded(RankBadge, false);
    }
}

void BottomBarItem::ShowUpgradeArrow(std::optional<UpgradeType> upgrade) const {
    SetActiveIfNeeded(UpgradeBadge, upgrade.has_value());
    if (upgrade) {
        // The enumerator's name is the sprite's key, so renaming one means renaming its sprite as
        // well.
        UpgradeBadge->SetSprite(Game::upgradeArrows->Get(EnumName(*upgrade)));
    }
}

void BottomBarItem::ShowRank(GamePlayer& player) const {
    const bool takesPart =
        player.HighestLeague() >= Game::settings().VeloRankConfig->UnlocksAt && !player.CloudKitID.empty();
    const int32_t place = VeloRankHeaderItem::LastVeloRankPosition;
    const bool showsPlace = !player.VeloRanks.empty() && place > 0;
    // A player who takes part sees the empty text while VeloRanks has no entry, and the place once
    // there is one. With an entry but a place of 0, the badge is hidden, since there is no number
    // to show yet.
    SetActiveIfNeeded(RankBadge, takesPart && (player.VeloRanks.empty() || showsPlace));
    SetText(RankBadge->BadgeText, showsPlace
                                      ? Format(Game::localization->Get(Localization::EKey::RANKBADGE_RANK), place)
                                      : Game::localization->Get(Localization::EKey::RANKBADGE_EMPTY));
}

void BottomBarItem::ShowEnds(int32_t idx) const {
    const bool isFirst = idx == 1;
    // Shares() also counts the template, so with five tabs it is 6 and the last idx is 5. A lone
    // tab counts as the first.
    const bool isLast = !isFirst && idx == Shares() - 1;

    TabEnds{BGLeft, BGMiddle, BGRight, BGLeftSelected, BGMiddleSelected, BGRightSelected, ArrowLeft, ArrowRight}.Show(
        isFirst, isLast);
}

int32_t BottomBarItem::Shares() const {
    return static_cast<int32_t>(GetNode().Parent()->Children().size());
}

float BottomBarItem::SetSelected(float amount) const {
    // With a bar of 750 and five tabs, a share is 125: four tabs at rest take 500 and the selected
    // one takes 250. The widths fill the bar as long as the amounts of all tabs add up to 1.
    const float width = BottomBarUI::Width / static_cast<float>(Shares()) * (1 + amount);
    GetNode().Get<Rect>()->SetWidth(width);

    // The selected look arrives late, so that two tabs never wear it at once.
    const float arrival = std::pow(amount, 4.0f);
    SelectedGroup->alpha = arrival;
    ArrowGroup->alpha = arrival;
    Icon->GetNode().SetLocalScale(Vec3(1 + (IconScaleUp - 1) * amount));
    Icon->GetRect().SetAnchoredPosition(ImageOrigAPos + Vec2(0, IconAnimRaiseHeight * arrival));
    return width;
}

void BottomBarItem::OnTap() const {
    // The tap only asks the main swiper to scroll to the page; it does not touch the tab's own
    // look.
    HSnapSwiping::DoOnMain([this](HSnapSwiping& swiper) { swiper.ScrollTo(AssignedTo().Assignment1.PageName); });
}

}  // namespace vt
