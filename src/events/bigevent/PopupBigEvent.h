#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "game/amounts/UniAmount.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Routine.h"

namespace vt {

class Animator;
class BigEventConfig;
class BigEventStageItem;
class CountdownUI;
class DealItemGroup;
class GachaItem;
class GamePlayer;
class GrowthFundStepItem;
class HSnapSwiping;
class PaginationHelper;
class RandomGenerator;
class SnippetShopItem;
class Text;
class UniAmountUI;
struct WheelLanding;
struct WheelSpin;

/// The big event: five swiped pages of stages, the event's pass, the wheel, deals and a shop. It is bound to the
/// profile, and every change goes through the rules of the event.
class PopupBigEvent : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    static constexpr std::string_view kStagesPage = "StagesScroll";
    static constexpr std::string_view kPassPage = "PassScroll";
    static constexpr std::string_view kWheelPage = "WheelScroll";
    static constexpr std::string_view kShopPage = "ShopScroll";

    Singleton<PopupBigEvent> singleton;
    PopupCapability<PopupBigEvent> popup;

    Ref<PaginationHelper> PageHelper;
    Ref<HSnapSwiping> Swiping;
    std::vector<Ref<CountdownUI>> Countdowns;
    Ref<Node> InputCover;  ///< over everything while the wheel turns

    std::vector<Ref<BigEventStageItem>> StageItems;  ///< copies of the row template below

    std::vector<Ref<GrowthFundStepItem>> PassItems;  ///< copies of the row template below
    Ref<Node> PassBuyButton;
    Ref<Text> PassPriceText;
    Ref<Node> PassPurchasedText;
    Ref<Node> PassLoadingMask;
    Ref<Text> PassTotalValue;
    Ref<Node> PassSeparator;  ///< under the last step that the player's tokens reach

    std::vector<Ref<Animator>> SlotAnimators;  ///< one for each slot of the wheel, with "Ping" and "Selected"
    std::vector<Ref<UniAmountUI>> SlotRewards;
    std::vector<Ref<Node>> SlotBadges;  ///< how often a ten-spin landed on each slot
    std::vector<Ref<Text>> SlotBadgeNumbers;
    Ref<Text> GuaranteeText;
    Ref<Node> SpinOneBadge;
    Ref<Node> SpinTenBadge;
    Ref<Text> SpinTenText;
    Curve PingTime;  ///< seconds between two lights, over the share of the spin that has gone

    std::vector<Ref<DealItemGroup>> DealGroups;  ///< copies of the group template below

    OptionalRef<GachaItem> CarPack;
    std::vector<Ref<SnippetShopItem>> BigOfferItems;
    std::vector<Ref<SnippetShopItem>> SmallOfferItems;  ///< copies of the row template below

    /// Shows the popup, bound to the current profile, on one of its pages.
    static void Open(std::string_view page = kStagesPage);
    /// Takes an open popup to one of its pages. False when it is not open.
    static bool ScrollOpenTo(std::string_view page);
    /// The car details that one of the shop's offers has just opened lead back to the shop's page.
    static void ComeBackAfterDetails();
    static void ReopenShop() { Open(kShopPage); }

    void Assign(std::shared_ptr<GamePlayer> player) override;

    void SpinWheelOne();
    void SpinWheelTen();
    void Leve1Buy();
    void OnWheelInfo();
    void GoToShopPage();
    void OnClose();

    /// One draw of the wheel, from the given draws, with the running count of spins since the top prize.
    static WheelLanding GetSpinResult(RandomGenerator& draws, int32_t& guarantee);

    bool IsSpinning() const { return spinning; }

private:
    void DrawWheel(const GamePlayer& player, int32_t guarantee);
    void DrawPass(const GamePlayer& player);
    void PlacePassSeparator(const GamePlayer& player);
    void DrawShop(const GamePlayer& player);
    void DrawCountdowns();
    void DrawPageBadges(const GamePlayer& player);
    void Shown();
    void Hidden();
    void PageChanged(const std::string& page);

    bool StartSpinning(int32_t count);
    Routine Spin(int32_t count);
    Routine SpinOnce(WheelSpin spin, bool isTen);
    Routine Celebrate();
    void LockInput(bool locked);
    void HoldMedalCounter(bool held);
    void ShowLandings(bool shown);
    void ClearSelected();

    UniAmount toSpend;
    bool spinning = false;
    std::vector<int32_t> landings;  ///< of the sequence under way, for each slot
    int32_t spinGuarantee = 0;      ///< the sequence's own count of spins since the top prize
    bool isShown = false;
};

}  // namespace vt
