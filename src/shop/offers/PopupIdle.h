#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "platform/core/math/Color.h"
#include "shop/DealCardConfig.h"

namespace vt {

class Image;
class Text;
class TimeIconController;
class UniAmountUI;
class UniAmountUIGroup;
struct IdleState;

/// What the player's crew has earned while away, ready to collect, with the day's quick earnings for energy or an
/// advert, and the two passes that make the earnings larger.
class PopupIdle : public MPBehaviourOf<std::shared_ptr<IdleState>> {
public:
    Singleton<PopupIdle> singleton;
    PopupCapability<PopupIdle> popup;

    Ref<UniAmountUI> CoinRateAmount;
    Ref<UniAmountUI> MatsRateAmount;
    Ref<Text> CoinRate;
    Ref<Text> MatsRate;
    Ref<Text> NextUpdate;
    Ref<Text> MaxIdleTime;
    Ref<Text> LeftAmountText;
    Ref<Text> LeftAmountAdsText;
    Ref<Text> PurchaseButton;  ///< the energy price of a quick reward
    Ref<TimeIconController> TimeIcon;
    Ref<Node> EssentialCardGo;
    Ref<Text> ExclusiveCardText;
    Ref<Text> EssentialCardText;
    Ref<Image> ExclusiveCardImage;
    Ref<Image> EssentialCardImage;
    Ref<Node> ExclusiveCardHighlight;
    Ref<Node> EssentialCardHighlight;
    std::vector<Color> CardTextBGColors;  ///< for a pass not held, then for one held
    Ref<UniAmountUIGroup> rewards;

    /// Opens the popup on the current profile's earnings, once they have begun.
    static void OpenPopup();

    void Assign(std::shared_ptr<IdleState> state) override;

    void OpenIdle();
    void OpenCard(ECardType type);
    void OnOpenEssentialCard();
    void OnOpenExclusiveCard();
    void OnCollect();
    void OnAd();
    void OnQuickRewards();
    /// The quick reward that an advert has paid for.
    void BoughtByAd();
    /// Grants a quick reward of `state` as the player's action, using up one of `left`: the day's quick rewards for
    /// energy or for adverts, of the same state. Both quick-reward popups pay so.
    static void GrantQuickRewards(IdleState& state, int32_t& left);

private:
    void OnStart() override;
    Routine Refresh();

    void ShowRates();
    void ShowTimes(const IdleState& state) const;
    /// Whether the pass is held.
    bool ShowPass(ECardType type, const Ref<Text>& text, const Ref<Image>& image, const Ref<Node>& highlight) const;
};

}  // namespace vt
