#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/settings/MetaGame.h"
#include "shop/ShopConfig.h"

namespace vt {

class Button;
class CurrencyExchangeConfig;
class GachaItem;
class GamePlayer;
class Image;
class LayoutItem;
class NamePlate;
class Node;
class Rect;
class ScrollArea;
class ShopDealConfig;
class ShopDealUI;
class Sprite;
class StarterDealUI;
class Text;
class UIParticles;
class UniAmountUI;

/// The row of one gem pack.
class ShopHCItem : public MPBehaviourOf<std::shared_ptr<ShopConfig::HC>> {
public:
    /// The iOS id of a pack that is paid for by watching an advert.
    static constexpr const char* videoAdId = "videoAd";

    Ref<Image> Icon;
    Ref<vt::Text> NameText;
    Ref<vt::Text> PriceText;
    OptionalRef<UIParticles> TierParticles;
    Ref<Node> PurchaseInProgress;
    OptionalRef<Button> SelfButton;
    Ref<Node> FirstTimeBonus;
    Ref<Node> OtherBonus;
    Ref<vt::Text> BonusText;
    Ref<Node> Badge;
    ShopConfig::HCTier Tier = ShopConfig::HCTier::Tier1;

    void Assign(std::shared_ptr<ShopConfig::HC> pack) override;
    void OnBuy();
};

/// The row of one exchange of gems for coins.
class ShopSCItem : public MPBehaviourOf<Ref<CurrencyExchangeConfig>> {
public:
    static inline const std::vector<std::string> SCTier = {"SC_Tier1", "SC_Tier2", "SC_Tier3"};

    Ref<Image> Icon;
    Ref<vt::Text> NameText;
    Ref<UniAmountUI> UniPrice;
    OptionalRef<UIParticles> TierParticles;
    OptionalRef<Sprite> ButtonSprite;

    /// The picture's name for so many coins: that of the last exchange that gives no more.
    static std::string GetSCTier(int64_t coins);

    void Assign(Ref<CurrencyExchangeConfig> exchange) override;
    void OnBuy();
};

/// The shop, one of the lobby's pages: the racer pass on top, the deals, gem packs, coin exchanges and packs. It draws
/// itself whole whenever the profile changes. Other screens send the player to one of its sections.
class ShopUI : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<ShopUI> singleton;
    Ref<ScrollArea> scroll;
    Ref<Rect> hcSection;
    Ref<Rect> scSection;
    Ref<LayoutItem> HCSectionElement;
    float normalHCSectionHeight = 0;
    float disabledHCSectionHeight = 0;
    Ref<Node> GemNormalItemsParent;
    Ref<Node> SubscriptionAd;
    OptionalRef<Node> SubscriptionAdLock;
    OptionalRef<NamePlate> SubscriptionAdPlate;
    Ref<vt::Text> RacerPassPriceText;
    OptionalRef<GachaItem> BasicCarGacha;
    OptionalRef<GachaItem> BasicPartGacha;
    std::vector<OptionalRef<GachaItem>> FeaturedGachas;
    int32_t FeaturedGachasOffset = 3;
    OptionalRef<StarterDealUI> StarterDeal;
    std::vector<OptionalRef<ShopDealUI>> ShopDealUIs;  ///< each carries its own deal
    std::vector<Ref<ShopHCItem>> hcItems;
    std::vector<Ref<ShopSCItem>> scItems;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    // Sends the player to a section, over a second.
    void ScrollToHC();
    void ScrollToSC();
    void ScrollToCarGacha();
    void ScrollToPartGacha();
    void ScrollToTopCarGacha();

    bool IsCarInGacha(MetaGame::ECard car) const;
    bool CanGetCar(MetaGame::ECard car) const { return IsCarInGacha(car); }
    /// Whether a featured pack takes the special car coupon.
    bool HasSpecialGacha() const;
    /// The part popups' flag for free parts, which the shop never gives.
    static bool HasFreeBadge() { return false; }

    /// Whether the last draw showed the starter deal, which the lobby's side bar points at.
    bool ShowsStarterDeal() const;
    /// The deal of the last card that the last draw showed, or none.
    Ref<ShopDealConfig> FeaturedShopDeal() const;
    /// Whether a deal card that the page shows grants this skin.
    bool OffersSkin(std::string_view skinName) const;

    void ScrollChanged(Vec2 position);
    void OnAccount();
    void OnSubscription();
    void OnSnippetShop();
    void OnDealCards();

private:
    void DrawGemPacks(GamePlayer& player);
    void DrawPacks();
    void DrawFeaturedPacks();
    void DrawStarterDeal(GamePlayer& player);
    void DrawShopDeals(GamePlayer& player);
    void DrawRacerPass(const GamePlayer& player);
    void BindTimer();
    Routine Tick();
    Routine ScrollToCo(Ref<Rect> section, float scrollTime);

    bool ticking = false;
};

}  // namespace vt
