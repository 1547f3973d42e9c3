/*
 * Runs the popup that shows one car, with a 3D view and a pager of pages for its stats, upgrades,
 * parts, rank and looks. Assign fills what the pages share, then calls Scrolling with the last
 * position; the pager calls Scrolling too as it moves. Scrolling fades the groups and rounds the
 * position to a page, which UpdatePages draws only when it changes. OnShow goes back to the first
 * page and assigns the card again. The methods share currentPage, lastScroll and IsOwnedCar, and
 * stats pass through the car's config, which ComputeStats overwrites on each call.
 */
#include "garage/details/PopupCardDetails.h"

#include <algorithm>
#include <cmath>

#include "car/stats/CarConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/FavoriteCars.h"
#include "game/profile/GamePlayer.h"
#include "garage/BlueprintData.h"
#include "garage/PaginationHelper.h"
#include "garage/PaginationPageUI.h"
#include "garage/details/CarUpgradeItem.h"
#include "garage/details/CardDetailItems.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/views/PartSection.h"
#include "garage/parts/views/PartSetWidget.h"
#include "garage/parts/views/PartSlotsGroup.h"
#include "garage/parts/views/PartWidget.h"
#include "garage/preview/CarView3D.h"
#include "garage/reset/PopupRefund.h"
#include "garage/tiles/CardLabels.h"
#include "garage/tiles/EmojiItemUI.h"
#include "garage/tiles/OwnedCardItem.h"
#include "garage/tiles/SkinItemUI.h"
#include "garage/tiles/SmokeItemUI.h"
#include "livery/LiveryConfig.h"
#include "livery/LiverySetup.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/Lists.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Masks.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/Text.h"
#include "rendering/DynamicTargetFPS.h"
#include "shop/SkinData.h"
#include "shop/page/ShopUI.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using DetailPage = PopupCardDetails::DetailPage;

constexpr int kPicturePixels = 512;
/// A drag across the whole screen turns the car round once, and a drag down it tilts the view this far.
constexpr float kDragYawDegrees = 360;
constexpr float kDragPitchDegrees = 60;
constexpr float kListTop = 1;
/// Below this a fading group may not be tapped.
constexpr float kTappableAlpha = 0.9f;
// At or below this the part slots are switched off altogether instead of being drawn clear.
constexpr float kVisibleAlpha = 0.01f;
/// How fast the groups that belong to one page fade as the pages move away from it: gone a tenth of a page away.
constexpr float kPageFadeRate = 10;

// A page's value doubles as its place: Scrolling rounds a position to a DetailPage, PageNode
// indexes the pager with it and SetTabBadges indexes the tabs. The order of the enum, the pager's
// pages and the tabs must therefore agree.
constexpr int kPartsPageOffset = static_cast<int>(DetailPage::Parts);
constexpr int kSkinPageOffset = static_cast<int>(DetailPage::Skin);
constexpr int kStylePageOffset = static_cast<int>(DetailPage::Style);

// Callers may pass values far out of range, such as 1 - 10 * 2 = -19 for a group two pages away,
// so the alpha is clamped. Once a group is too faint to tap it also stops blocking rays, and
// touches reach what lies behind it.
void Fade(CanvasGroup& group, float alpha) {
    group.alpha = std::clamp(alpha, 0.0f, 1.0f);
    group.interactable = alpha > kTappableAlpha;
    group.blocksRays = group.interactable;
}

}  // namespace

VT_ENUM(PopupCardDetails::DetailPage, None, Stats, Upgrade, Parts, Rank, Skin, Style);

VT_CLASS(PopupCardDetails, MPBehaviour, NameText, RarityText, LevelText, TypeText, RarityIcon, TypeIcon, Image3D,
         LoadingIndicator, ButtonScreenshot, DbgObject, DbgObject2, Swiping, PagesMask, ScrollsToFix, PageHelper,
         ActionGroup, ButtonLevelUp, ButtonLevelMax, ButtonUpgrade, ButtonRankUp, ButtonBuy, ButtonCardBuySpecialDeal,
         ButtonApply, ButtonApplyToAll, ButtonGoToShop, CostGroup, Costs, PartWidget, PartSetWidget, PartSlotsGroup,
         PartSlotGroup, PartsAvaiable, NoPartsGroup, PartAddFree, AddNewPart, PartSetAddButton, PartTabsParts,
         PartTabsPartSets, PartSectionParent, PartSetsSectionParent, FavoriteGroup, FavoriteDisabled, SkinLayout,
         PlateGroup, LimitedSkin, PlateParent, NormalSkins, MainCardDetails, SecondaryCardDetails, RankupBefore,
         RankupAfter, RankupBeforeCard, RankupAfterCard, RankupUpgradesUpgrade, singleton, popup);
VT_METHODS(PopupCardDetails, OnDrag, HoldChanged, ScrollChanged, OnFavorite, OnGoToShop, OnRefund, OnLevelUp,
           OnLevelMax, OnUpgrade, OnRankUp, OnPartsSection, OnPartSetsSection, OnPartsAction, OnAddPartSet, OnAdd,
           OnBuy, OnApply, ApplyToAll, GoToSpecialDeal, OnScreenshot, DEBUG_Reset, BuilDEBUG, DEBUG_AddBlueprint);

// Without a profile or a card nothing changes and the popup keeps what it showed before. The same
// method serves the first drawing and each redraw, so it must not move the pager or depend on a
// fresh popup.
void PopupCardDetails::Assign(std::shared_ptr<Card> card) {
    if (!Game::gamePlayer || !card) {
        return;
    }
    GamePlayer& player = *Game::gamePlayer;

    MPBehaviourOf::Assign(card);
    // Comes before the stats are worked out, as ComputeStats reads the card's installed parts.
    card->CleanupParts();
    IsUpgradable = card->IsUpgradable();
    SetActiveIfNeeded(DbgObject2, false);

    IsOwnedCar = player.BuiltCard(card->type);
    const Ref<ShopUI> shop = Singleton<ShopUI>::Instance();
    // Set only when a shop is present and says that it cannot give this car. OnGoToShop then shows
    // a toast instead of leaving the popup.
    IsHidden = !IsOwnedCar && shop && !shop->CanGetCar(card->type);

    PagesMask->SetEnabled(true);
    DbgObject->SetActive(Game::isDebugBuild());

    if (!card->seen) {
        // The flag is set before the change is announced, so listeners already find the card seen,
        // and later redraws do not announce it again.
        card->seen = true;
        NotifyChange(card);
    }

    ShowHeader(*card);
    ShowStats(*card);

    BindCosmetics(*card);
    // None makes UpdatePages set the shared groups without drawing a page. It also makes the
    // Scrolling call at the end draw its page even if that page was current before this redraw.
    currentPage = DetailPage::None;
    UpdatePages(false, DetailPage::None);

    ShowCar(*card);
    BindParts();
    Swiping->ResolveLocking();
    FavoriteDisabled->SetActive(!player.Favorites || !player.Favorites->IsFavorited(card->type));

    BuildRankupPreview(*card);
    BindUpgradeItems(card);

    popup.HideDelegate = [this] { StartRoutine(ComeBack()); };
    popup.ShowDelegate = [this] { OnShow(); };
    SetTabBadges(*card);

    // A redraw draws the page under the pager again, so that no action is ever taken for a page that is not shown.
    Scrolling(lastScroll);
}

void PopupCardDetails::ShowHeader(const Card& card) {
    CardLabels::ShowType(TypeIcon, card.type);
    SetText(LevelText, Format(TextOf(EKey::LEVELDISPLAY), card.level, Card::GetMaxLevel()));
    SetText(NameText, CardLabels::NameText(card.type));
    SetText(RarityText, CardLabels::RankLine(card.rank));
    CardLabels::ShowRank(RarityIcon, Game::rarityIcons, card.rank);
    SetText(TypeText, CardLabels::TypeLine(card.GetCardType()));
}

void PopupCardDetails::ShowStats(const Card& card) {
    const CarConfig& config = ComputeStats(card, card.rank);
    MainCardDetails->Assign(MainStats(config));
    SecondaryCardDetails->Assign(SecondaryStats(config));
}

// The config is looked up by car type, not by card, so each call replaces the stats of the one
// before. Read MetaCache before asking for another rank, and work out the card's own rank again
// before anything judges its conditions. The rank is a separate argument so that stats can be had
// for a rank the card does not hold.
const CarConfig& PopupCardDetails::ComputeStats(const Card& card, MetaGame::Rank rank) {
    const std::string skinName = card.GetAdditionalData()->skin;
    // A card with no skin name is computed with a null skin.
    const auto skin = skinName.empty() ? nullptr : Game::settings().GetSkin(skinName);

    CarConfig& config = *CarConfig::GetCardSafe(card.type);
    config.UpdateCaches(rank, card.level, card.upgrade, card.GetInstalledPartModifiers(), nullptr, skin.get());
    return config;
}

std::vector<CardDetailData> PopupCardDetails::MainStats(const CarConfig& config) {
    using enum CompressionCurve::Source;
    return StatRows(config, {MetaEarlyAcc, MetaMidAcc, MetaMaxSpeed, MetaHandling});
}

std::vector<CardDetailData> PopupCardDetails::SecondaryStats(const CarConfig& config) {
    using enum CompressionCurve::Source;
    return StatRows(config, {MetaDrift, MetaGrip, MetaOffroad, MetaBoostDuration, MetaBoostStrength});
}

// Rows come in the order of the list, and their values from MetaCache as it stands, so
// ComputeStats must have run for the wanted card and rank first.
std::vector<CardDetailData> PopupCardDetails::StatRows(const CarConfig& config,
                                                       std::initializer_list<CompressionCurve::Source> stats) {
    std::vector<CardDetailData> rows;
    for (const CompressionCurve::Source stat : stats) {
        rows.push_back({stat, std::to_string(config.MetaCache[stat])});
    }
    return rows;
}

void PopupCardDetails::ShowCar(const Card& card) {
    // The picture stands in for the car until its model has loaded, and in a scene without a 3D view.
    LiveryConfig::ApplyLivery(LoadingIndicator, kPicturePixels, card.type, card.GetAdditionalData().get(), IsOwnedCar);
    // Turned on again only once a 3D view has supplied its texture below.
    Image3D->SetEnabled(false);

    const std::shared_ptr<UserAdditionalData> cosmetics = card.GetAdditionalData();
    const std::string model = Card::GetResourceName(card, cosmetics.get());
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        view.LoadingUI = LoadingIndicator->GetNode();
        // The livery in view, or else the one the car wears.
        const std::shared_ptr<LiverySetup> viewed = LiverySetup::Get(viewingSkin, false);
        if (const std::shared_ptr<LiverySetup> shown = viewed ? viewed : cosmetics->livery) {
            view.SetLivery(shown, false);
        }
        // Has to be read before Assign gives the view its new model. An empty name means that the
        // view held no car yet, which does not count as another one.
        const bool heldAnother = !view.AssignedTo().empty() && view.AssignedTo() != model;
        // Loads when another model is wanted, or when the right one was asked for but is neither
        // spawning nor spawned. A load of the same model that is still under way is left alone.
        if (view.AssignedTo() != model || (!view.IsSpawning() && view.GetSpawnedCar() != model)) {
            view.Assign(model);
        }
        view.SetRendering(true);
        Image3D->SetTexture(view.Target());
        Image3D->SetEnabled(true);
        // Only a change of car resets the view, so a redraw of the same car leaves it as the
        // player turned it.
        if (heldAnother) {
            view.ResetView();
        }
    });
}

void PopupCardDetails::SetTabBadges(const Card& card) {
    for (PaginationPage& page : PageHelper->Pages) {
        page.Badged = false;
    }
    PageHelper->Setup();

    // Each page gets a call, even those that never show an arrow, so that an arrow left by an
    // earlier card is replaced with an empty sprite.
    const auto badge = [&](DetailPage page, bool shown, std::string_view arrow) {
        const Ref<PaginationPageUI> tab = PageHelper->items.at(static_cast<size_t>(page));
        tab->SetUpgradeBadge(shown && Game::upgradeArrows ? Game::upgradeArrows->Get(arrow) : Ref<Sprite>());
    };
    badge(DetailPage::Stats, IsUpgradable, "Level");
    badge(DetailPage::Upgrade, card.CanBuyUpgrade(), "Upgrade");
    badge(DetailPage::Parts, false, "");
    badge(DetailPage::Rank, card.CanRankup(), "RankUp");
    badge(DetailPage::Skin, false, "");
    badge(DetailPage::Style, false, "");
}

// Scrolling calls this on every move, so a page that is already current is not drawn again unless
// forced. Going from 1.0 to 1.4 still rounds to page 1 and returns here; at 1.6 page 2 is drawn.
// Passing None keeps the current page and draws it again.
void PopupCardDetails::UpdatePages(bool forceRefresh, DetailPage type) {
    if (type == currentPage && currentPage != DetailPage::None && !forceRefresh) {
        return;
    }
    if (type != DetailPage::None) {
        currentPage = type;
    }

    const DetailPage page = currentPage;
    const bool dressing = page == DetailPage::Skin || page == DetailPage::Style;
    ShowUnseenCosmetics(page);
    PlateGroup->SetActive(dressing && showingPlate);
    LimitedSkin->SetActive(dressing && showingLimited);

    ShowPage(page);
    // Set after the page is drawn, so that ownership has the last word on this button.
    ButtonGoToShop->SetActive(!IsOwnedCar);
}

void PopupCardDetails::ShowPage(DetailPage page) {
    switch (page) {
        case DetailPage::Stats:
            UpdateStats();
            break;
        case DetailPage::Upgrade:
            UpdateUpgrade();
            break;
        case DetailPage::Parts:
            UpdateParts();
            break;
        case DetailPage::Rank:
            UpdateRank();
            break;
        case DetailPage::Skin:
            UpdateSkins();
            break;
        case DetailPage::Style:
            UpdateStyles();
            break;
        case DetailPage::None:
            break;
    }
}

void PopupCardDetails::Scrolling(float position) {
    lastScroll = position;

    // The fraction of the way to the next page. At rest it is 0 and the action bar is full; at
    // 0.25 the bar has an alpha of 0.5 squared, or 0.25; at 0.5 it is gone, just where the
    // rounding below changes page and with it the buttons.
    const float between = std::clamp(position - std::floor(position), 0.0f, 1.0f);
    const float barAlpha = 2 * std::abs(between - 0.5f);
    Fade(*ActionGroup, barAlpha * barAlpha);

    // At 0.05 of a page away from the parts page this is 0.5, and at 0.1 it is 0.
    const float slotsAlpha = 1 - kPageFadeRate * std::abs(position - kPartsPageOffset);
    Fade(*PartSlotGroup, slotsAlpha);
    // The slots lie outside the page that they belong to, so they must also follow whether that
    // page is active.
    PartSlotGroup->GetNode().SetActive(slotsAlpha > kVisibleAlpha && PageNode(DetailPage::Parts).IsActive());

    // The favourite button belongs to position 0, the first page.
    Fade(*FavoriteGroup, 1 - kPageFadeRate * std::abs(position));
    // The league decides whether the group exists for the player at all; the fade only decides how
    // much of it shows.
    FavoriteGroup->GetNode().SetActive(Game::gamePlayer &&
                                       Game::gamePlayer->HighestLeague() >= Game::settings().FavoritesUnlock);

    UpdatePages(false, static_cast<DetailPage>(RoundToInt(position)));
}

// Numbers past either end get the nearest page's league: with six pages, 9 reads page 5 and -1
// reads page 0. The pager must hold at least one page.
MetaGame::League PopupCardDetails::GetPageUnlock(int page) const {
    const int last = static_cast<int>(Swiping->pages.size()) - 1;
    return Swiping->pages.at(std::clamp(page, 0, last)).unlockLeague;
}

// Does not clamp as GetPageUnlock does, so the page must be one that the pager holds.
Node& PopupCardDetails::PageNode(DetailPage page) const {
    return Swiping->pages.at(static_cast<size_t>(page)).page->GetNode();
}

// False for a car that the player does not own, even while the page itself is on screen.
bool PopupCardDetails::IsPageActive(DetailPage page) const {
    return IsOwnedCar && PageNode(page).IsActive();
}

// A new action button belongs in this list too, or it keeps the state that the last page gave it.
void PopupCardDetails::HideActions() {
    for (const Ref<Node>& button :
         {ButtonLevelUp, ButtonLevelMax, ButtonUpgrade, ButtonRankUp, ButtonBuy, ButtonCardBuySpecialDeal, ButtonApply,
          ButtonApplyToAll, ButtonGoToShop, ButtonScreenshot}) {
        button->SetActive(false);
    }
}

void PopupCardDetails::DetailParts() {
    ScrollToPage(RoundToInt(lastScroll) + kPartsPageOffset);
}

void PopupCardDetails::DetailSkin() {
    ScrollToPage(RoundToInt(lastScroll) + kSkinPageOffset);
}

void PopupCardDetails::DetailStyle() {
    ScrollToPage(RoundToInt(lastScroll) + kStylePageOffset);
}

void PopupCardDetails::ScrollToPage(int page) {
    const int last = static_cast<int>(Swiping->pages.size()) - 1;
    Swiping->ScrollTo(Swiping->pages.at(std::clamp(page, 0, last)), HSnapSwiping::kDefaultTime, true);
}

void PopupCardDetails::OnShow() {
    PartSetsSectionSelected = false;
    // ShowAndBuySC raises TempHidden to bring the popup back where it was; any other showing
    // starts at the first page.
    if (!TempHidden) {
        Swiping->ComputeMaxSnapped();
        Swiping->ScrollTo(Swiping->pages.front().GetName(), 0, true);
        Swiping->onScroll = [this](float position) { Scrolling(position); };
        // Forgetting the page makes the next line draw the first one even if it was current when
        // the popup closed. That line also sets lastScroll to 0, so the ReAssign below draws the
        // same page.
        currentPage = DetailPage::None;
        Scrolling(0);
    }

    Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) { view.ResetView(); });
    for (const Ref<ScrollArea>& list : ScrollsToFix) {
        list->SetVerticalPosition(kListTop);
    }
    if (const std::shared_ptr<Card> card = AssignedTo()) {
        ViewAssignedCosmetics(*card);
    }

    ReAssign();
    StartRoutine(FixLayout());
}

// The flag is up only while Show runs, so OnShow has to be called from within Show for the pager
// to keep its place.
void PopupCardDetails::ShowAndBuySC() {
    TempHidden = true;
    popup.Show();
    TempHidden = false;
    Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) { view.ReAssign(); });
}

// Started when the popup hides. The first frame is always waited out, so that a popup opened in
// the same frame is noticed, and the action then waits until no popup is left.
Routine PopupCardDetails::ComeBack() {
    co_await NextFrame();
    while (PopupSystem::ShowingPopup()) {
        co_await NextFrame();
    }
    // The action is taken out before it runs, so it runs once, and it may set a new ComeBackAction
    // without that being wiped afterwards.
    if (const auto action = std::exchange(ComeBackAction, nullptr)) {
        action();
    }
}

// The skin list is laid out a frame late, once the items in it have their sizes.
Routine PopupCardDetails::FixLayout() {
    SkinLayout->SetActive(false);
    co_await NextFrame();
    SkinLayout->SetActive(true);
}

void PopupCardDetails::OnDrag(const PointerEvent& event) {
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        // Dividing by the screen size makes a drag turn the car equally at any resolution: 250
        // pixels across a screen 1000 wide give 90 degrees.
        view.Rotate(event.delta.x * kDragYawDegrees / static_cast<float>(Screen::Width()),
                    event.delta.y * kDragPitchDegrees / static_cast<float>(Screen::Height()));
    });
}

void PopupCardDetails::HoldChanged(bool held) {
    // Only the press is passed on to the view; a release does nothing here.
    if (held) {
        Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) { view.Hold(); });
    }
}

void PopupCardDetails::ScrollChanged(Vec2 value) {
    const Ref<Canvas> canvas = popup.canvas;
    // Scrolling reported while the popup's canvas is off must not raise the frame rate.
    if (canvas && canvas->IsEnabled()) {
        DynamicTargetFPS::BoostWhileScrolling(value);
    }
}

void PopupCardDetails::OnFavorite() {
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    if (!card) {
        return;
    }

    GamePlayer& player = *Game::gamePlayer;
    // A profile may have no favourites yet, which Assign allows for as well; the record is made on
    // the first choice.
    if (!player.Favorites) {
        player.Favorites = std::make_shared<FavoriteCars>();
    }
    player.Favorites->Set(card->type);
    NotifyChange(Game::gamePlayer);
    ReAssign();
    ToastSystem::Show(EKey::TOASTCARFAVORITED);
}

void PopupCardDetails::OnGoToShop() {
    if (IsHidden) {
        ToastSystem::Show(EKey::CARDETAILPACKTOAST);
        return;
    }

    // Popups close first, since the shop is a page of the main pager and not a popup.
    PopupSystem::HideAll();
    HSnapSwiping::DoOnMain([](HSnapSwiping& pages) { pages.ScrollTo("ShopPage"); });
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToTopCarGacha(); });
}

void PopupCardDetails::OnRefund() {
    const std::shared_ptr<Card> card = AssignedTo();
    // Level 1 with no upgrades leaves nothing to give back. Either one alone is enough to go on:
    // level 1 with 2 upgrades opens the refund.
    if (!card || (card->level <= 1 && card->upgrade == 0)) {
        ToastSystem::Show(EKey::TOAST_NOREFUND);
        return;
    }
    PopupRefund::OpenPopup(card);
}

void PopupCardDetails::DEBUG_Reset() {
    const std::shared_ptr<Card> card = AssignedTo();
    if (!Game::isDebugBuild() || !card || !Game::gamePlayer) {
        return;
    }

    // With Shift held the card leaves the profile; otherwise it stays and drops to level 1, its
    // base rarity and no upgrades, while its parts and cosmetics are left as they are.
    if (Input::IsHeld(Key::Shift)) {
        std::erase(Game::gamePlayer->Cards, card);
    } else {
        card->level = 1;
        card->rank = card->GetBaseRarity();
        card->upgrade = 0;
    }
    NotifyChange(card);
    NotifyChange(Game::gamePlayer);
}

void PopupCardDetails::BuilDEBUG() {
    const std::shared_ptr<Card> card = AssignedTo();
    if (!Game::isDebugBuild() || !card || !Game::gamePlayer) {
        return;
    }

    GamePlayer& player = *Game::gamePlayer;
    // Toggles ownership. The owned card is looked up by type because the one on show may be a
    // different object, which an erase by pointer would not find.
    if (const auto owned = player.GetOwnedCard(card->type)) {
        std::erase(player.Cards, owned);
    } else {
        player.AddCard(card);
    }
    NotifyChange(card);
    NotifyChange(Game::gamePlayer);
}

void PopupCardDetails::DEBUG_AddBlueprint() {
    const std::shared_ptr<Card> card = AssignedTo();
    if (!Game::isDebugBuild() || !card) {
        return;
    }

    UniAmount::Make(UniAmount::Type::BLUEPRINT, EnumName(card->type), 1).Collect();
    ReAssign();
}

// The discount is a fraction: 0.25 becomes 25 and reads "-25%" in the CN version and "25% Off"
// elsewhere.
std::string PopupCardDetails::GetDiscountDesc(float discount) {
    const int32_t percent = RoundToInt(discount * 100.0);
    return Game::settings().CNVersion ? Format("-{0}%", percent) : Format("{0}% Off", percent);
}

}  // namespace vt
