#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "garage/tiles/CardDetail.h"
#include "lobby/IPlateHolder.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

class CanvasGroup;
class EmojiItemUI;
class LiverySkinItem;
class SkinItemSection;
class SkinItemUI;
class SmokeItemUI;
struct UniAmountList;
class CarConfig;
class GamePlayer;
class CardDetailItems;
class CarUpgradeItem;
class HSnapSwiping;
class Image;
class OwnedCardItem;
class PaginationHelper;
class PartSection;
class PartSetGroup;
class PartSetWidget;
class PartSlotsGroup;
class PartWidget;
class RawImage;
class RectMask;
class ScrollArea;
class Text;
class UniAmountUI;
struct Card;
struct PartInstance;
struct SkinData;
struct PartSet;

/// The details of one car: its name, rank and level, a picture of it, and six swiped pages of stats, upgrades, parts,
/// rank, skins and style, over a bar of the actions that the current page offers.
///
/// Any screen opens it on a card, owned or not (GamePlayer::GetOwnedOrNewCard), and may then turn it to a page:
///
///     ShowPopup<PopupCardDetails>(card);                       // Assign(card), then popup.Show()
///     Singleton<PopupCardDetails>::DoIfNotNull([](PopupCardDetails& details) { details.DetailParts(); });
///
/// An opener that wants its own screen back when the player leaves sets ComeBackAction after the Show; it runs once,
/// when every popup has closed. A card that the player does not own is only shown: its actions are refused.
class PopupCardDetails final : public MPBehaviourOf<std::shared_ptr<Card>>, public IPlateHolder {
public:
    using PopupCardDetailsPopup = PopupCapability<PopupCardDetails>;

    /// A page's value is its place in the pager.
    enum class DetailPage : int32_t { None = -1, Stats, Upgrade, Parts, Rank, Skin, Style };

    // The header.
    Ref<Text> NameText, RarityText, LevelText, TypeText;
    Ref<Image> RarityIcon, TypeIcon;

    // The car.
    Ref<RawImage> Image3D;
    Ref<Image> LoadingIndicator;  ///< the car's picture, while its model loads
    Ref<Node> ButtonScreenshot;

    Ref<Node> DbgObject;           ///< the debug controls, shown in debug builds only
    OptionalRef<Node> DbgObject2;  ///< more debug controls, hidden whenever a card is drawn

    // The pages.
    Ref<HSnapSwiping> Swiping;
    Ref<RectMask> PagesMask;
    std::vector<Ref<ScrollArea>> ScrollsToFix;  ///< put back at their tops at every show
    Ref<PaginationHelper> PageHelper;           ///< the tabs over the pages

    // The action bar.
    Ref<CanvasGroup> ActionGroup;
    Ref<Node> ButtonLevelUp, ButtonLevelMax, ButtonUpgrade, ButtonRankUp;
    Ref<Node> ButtonBuy, ButtonCardBuySpecialDeal, ButtonApply, ButtonApplyToAll, ButtonGoToShop;
    Ref<Node> CostGroup;
    std::vector<Ref<UniAmountUI>> Costs;

    // The parts page.
    Ref<vt::PartWidget> PartWidget;
    Ref<vt::PartSetWidget> PartSetWidget;
    Ref<vt::PartSlotsGroup> PartSlotsGroup;
    Ref<CanvasGroup> PartSlotGroup;  ///< fades the slots in with the page
    Ref<PartSection> PartsAvaiable;
    Ref<Node> NoPartsGroup, PartAddFree, AddNewPart, PartSetAddButton;
    std::vector<Ref<Node>> PartTabsParts, PartTabsPartSets;  ///< each: the tab's idle look, and its selected look
    Ref<Node> PartSectionParent, PartSetsSectionParent;

    Ref<CanvasGroup> FavoriteGroup;
    Ref<Node> FavoriteDisabled;  ///< shown while the car is not the favourite of its type

    // The skin and style pages.
    Ref<Node> SkinLayout, PlateGroup, LimitedSkin;
    OptionalRef<Node> PlateParent;  ///< where the plate that comes with the viewed skin is shown
    Ref<SkinItemSection> NormalSkins;

    // The stats and rank pages.
    Ref<CardDetailItems> MainCardDetails, SecondaryCardDetails;
    Ref<CardDetailItems> RankupBefore, RankupAfter;
    Ref<OwnedCardItem> RankupBeforeCard, RankupAfterCard;
    Ref<Text> RankupUpgradesUpgrade;

    Singleton<PopupCardDetails> singleton;
    PopupCardDetailsPopup popup;

    // What is shown.
    bool IsUpgradable = false;  ///< the next level can be paid now
    bool IsOwnedCar = false;
    bool IsHidden = false;  ///< no pack of the shop holds the car
    bool TempHidden = false;
    bool PartSetsSectionSelected = false;
    bool showingPlate = false;             ///< the viewed skin comes with a name plate
    bool showingLimited = false;           ///< the viewed skin is sold only in an offer
    std::function<void()> ComeBackAction;  ///< runs once, after the popup and all that it opened have closed

    // What the skin and style pages view.
    std::string viewingSkin;      ///< a skin's name, or a livery's id
    Ref<SkinItemUI> viewingItem;  ///< at most one of these two: the viewed skin or livery
    Ref<LiverySkinItem> viewingLivery;
    Ref<SmokeItemUI> viewingSmokeItem;  ///< at most one of these two: the viewed style item
    Ref<EmojiItemUI> viewingEmojiItem;
    std::string navigateToDeal;  ///< "SHOP" while a shop offer sells the viewed skin

    /// Does nothing while there is no profile.
    void Assign(std::shared_ptr<Card> card) override;

    /// Draws `type`, or with None the current page again. A page that is already drawn is left alone unless forced.
    void UpdatePages(bool forceRefresh, DetailPage type);
    /// The pager's position, from 0 to 5 and fractional between pages.
    void Scrolling(float position);
    DetailPage GetCurrentType() const { return currentPage; }
    /// The league from which a page can be used; a number past the last page means the last.
    MetaGame::League GetPageUnlock(int page) const;

    // Called right after Show, which has put the pager on its first page.
    void DetailParts();
    void DetailSkin();
    void DetailStyle();

    void ClearRankupPreview() { rankupPreview.reset(); }
    const std::vector<Ref<CarUpgradeItem>>& UpgradeItems() const { return carUpgradeItems; }
    /// Opens the popup again where it was, as after a purchase made elsewhere.
    void ShowAndBuySC();

    void OnDrag(const PointerEvent& event);
    void HoldChanged(bool held);
    void ScrollChanged(Vec2 value);

    void OnFavorite();
    void OnGoToShop();
    void OnRefund();

    // The skin and style pages (PopupCardDetailsStyle.cpp; buying and applying in PopupCardDetailsStyleActions.cpp).
    /// Opens the popup on the skin's car, owned or not, at its skin page with that skin viewed.
    static void ShowSkin(const SkinData& skin);
    void SetViewingSkin(std::string skin);
    /// Views the car's own skin again, as after its livery was removed.
    void ResetSkin();
    /// Draws every skin, smoke and emoji tile again.
    void UpdateItems();
    void SetViewingStyleItem(Ref<SmokeItemUI> smoke, Ref<EmojiItemUI> emoji);
    void SetViewingItem(Ref<SkinItemUI> skin, Ref<LiverySkinItem> livery);
    /// The skin of the viewed item; a livery's is its base skin named by the livery's id. Null with nothing viewed.
    std::shared_ptr<SkinData> ViewedSkinData() const;
    void OnBuy();
    void OnApply();
    void ApplyToAll();
    void GoToSpecialDeal();
    /// The photo view of the viewed skin; closing it comes back to the skin page.
    void OnScreenshot();
    /// A cosmetic's price as shown and paid: bundles of materials and talents become those of the car's class.
    static UniAmountList PriceFor(const UniAmountList& price, const Card& card);
    /// The car's skins as its skin page lists them: the stock paint first, then by tier, highest first, and by name.
    static std::vector<std::shared_ptr<SkinData>> SkinsOf(MetaGame::ECard car);

    // The progression pages.
    void OnLevelUp();
    void OnLevelMax();
    void OnUpgrade();
    void OnRankUp();
    /// Shows the price on the cost row, one amount to a view, and hides the views left over.
    void SetCosts(const std::vector<UniAmount>& costs);

    // The parts page (PopupCardDetailsParts.cpp).
    void OnPartsSection();
    void OnPartSetsSection();
    /// Installs the part that the panel shows, in place of the car's part of its type, or removes it when installed.
    void OnPartsAction();
    /// Offers the car's parts as a new set, in the set panel below the adding button.
    void OnAddPartSet();
    /// Tells how to get more parts, with a way to the shop's part pack.
    void OnAdd();
    /// Whether the part that the panel shows would be installed, would replace one, or is installed.
    enum class PartAction { None, Install, Replace, Remove };
    static PartAction ActionFor(const Card& card, const PartInstance& part, bool owned);
    /// Installs or removes `part` on the card; false, with the car's slots untouched, when every slot is taken.
    static bool ApplyPartAction(Card& card, const PartInstance& part);
    /// Whether the popup's own part panel is `panel`.
    static bool Hosts(const vt::PartWidget& panel);
    /// Draws the parts page again, forced, while the popup shows a card; with `reassign`, the whole popup first.
    static void RedrawParts(bool reassign = false);
    /// A new set of the card's installed parts, in the order of the player's part list.
    static std::shared_ptr<PartSet> NewSetOf(const Card& card, const GamePlayer& player);

    void DEBUG_Reset();
    void BuilDEBUG();
    void DEBUG_AddBlueprint();

    void SetPlate(Ref<NamePlate> plate, Ref<Node> /*target*/) override { namePlate = plate; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return namePlate; }

    /// "-25%" in China, "25% Off" elsewhere.
    static std::string GetDiscountDesc(float discount);

    /// Leaves the car's stats at `rank` in its CarConfig's MetaCache, for the card's level, upgrades, parts and skin.
    static const CarConfig& ComputeStats(const Card& card, MetaGame::Rank rank);
    /// Takes out of the player's part sets the ids that name no part of theirs any more.
    static void DropPartsNoLongerOwned(GamePlayer& player);

private:
    VT_DESCRIBED;

    // Drawing (PopupCardDetails.cpp).
    void ShowHeader(const Card& card);
    void ShowStats(const Card& card);
    void ShowCar(const Card& card);
    void SetTabBadges(const Card& card);
    void OnShow();
    void ShowPage(DetailPage page);
    void ScrollToPage(int page);
    void BindParts();
    void UpdateParts();
    void UpdateSkins();
    void UpdateStyles();
    /// Whether the player owns the car and the page is in use.
    bool IsPageActive(DetailPage page) const;
    void HideActions();
    Node& PageNode(DetailPage page) const;
    static std::vector<CardDetailData> MainStats(const CarConfig& config);
    static std::vector<CardDetailData> SecondaryStats(const CarConfig& config);
    static std::vector<CardDetailData> StatRows(const CarConfig& config,
                                                std::initializer_list<CompressionCurve::Source> stats);
    Routine ComeBack();
    Routine FixLayout();

    // The progression pages (PopupCardDetailsProgression.cpp).
    void UpdateStats();
    void UpdateUpgrade();
    void UpdateRank();
    void BuildRankupPreview(const Card& card);
    void BindUpgradeItems(const std::shared_ptr<Card>& card);
    /// Refuses with a toast, and gives null, when there is no profile or the player does not own the card.
    std::shared_ptr<Card> OwnedCardOrToast() const;
    /// Pays for one level, or shows what is short.
    bool BuyLevel(Card& card);
    /// Levels the viewed card up by at most `most` levels, and tells the player once.
    void BuyLevels(int32_t most);
    void AfterChange(const std::shared_ptr<Card>& card, DetailPage page);

    void BindCosmetics(const Card& card);
    /// Counts the bought cosmetics on `page` as seen, and badges the skin and style tabs while others are not.
    void ShowUnseenCosmetics(DetailPage page);
    /// The names of the cosmetics with a price that the player owns and that `page` lists for the card.
    static std::vector<std::string> BoughtCosmetics(const Card& card, DetailPage page);
    void ViewAssignedCosmetics(const Card& card);
    bool BuySkin(const std::shared_ptr<Card>& card);
    bool BuyStyle(const std::shared_ptr<Card>& card);
    /// Makes the community's livery that `viewingSkin` names the player's own, worn on the card, if a slot is free.
    bool TakeOverLivery(const std::shared_ptr<Card>& card);
    /// Shows the not-enough toast and gives false when `price` cannot be paid whole; pays it otherwise.
    static bool Pay(const UniAmountList& price);
    void AfterCosmeticChange();

    std::vector<Ref<SmokeItemUI>> smokeItems;
    std::vector<Ref<EmojiItemUI>> emojiItems;
    void BindPartSets(GamePlayer& player);
    void BindPartList(const GamePlayer& player, const std::shared_ptr<Card>& card);

    std::vector<Ref<PartSetGroup>> partSetGroups;
    DetailPage currentPage = DetailPage::None;
    float lastScroll = 0;
    std::shared_ptr<Card> rankupPreview;
    std::vector<Ref<CarUpgradeItem>> carUpgradeItems;
    Ref<NamePlate> namePlate;
};

}  // namespace vt
