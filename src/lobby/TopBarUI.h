#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class Canvas;
class GamePlayer;
class Image;
class SinkEffect;
class Text;
class TopBarItem;

/// The strip of counters at the top of the lobby, and the place where flying rewards land. The page, or a popup that
/// takes the bar over, decides which counters show. One whose reward is on its way keeps its old value.
class TopBarUI : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    /// The currencies to show. Their order and amounts do not matter.
    using Context = std::vector<UniAmount>;

    static const Context ContextMainPage, ContextShopPage, ContextShopPage1, ContextGaragePage, ContextChallengePage,
        ContextVeloRankPage;

    Singleton<TopBarUI> singleton;
    Ref<Node> TopCover;
    Ref<Image> DownShadowImage;
    Ref<Node> HardCurrencyGroup;
    Ref<Text> HardCurrency;
    Ref<Node> SoftCurrencyGroup;
    Ref<Text> SoftCurrency;
    Ref<Node> EnergyGroup;
    Ref<Text> Energy;
    Ref<Text> EnergyTime;
    Ref<Text> SpeedHunterTicketText;
    Ref<Text> SpeedHunterTicketTimeText;
    Ref<SinkEffect> SCTarget, HCTarget, EnergyTarget;
    Ref<vt::Canvas> Canvas;
    Ref<TopBarItem> CouponCar, CouponSCar, CouponPart, BlueprintSnippet, SpeedHunterTicket;
    Ref<TopBarItem> Event1, Event2, Event3, Event4;

    /// Takes effect when the bar is next drawn.
    Context CurrentContext = ContextMainPage;
    bool SpecialCanvasModeEnabled = false;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    /// Chooses the counters for a page of the lobby. An unknown page leaves them as they are.
    void SnapChanged(const std::string& page);
    void SnapChangedNotReAssign(const std::string& page);

    void SetTopCover(bool isTopCoverDisplay, bool isDisplayDownShadow = false);
    /// Shows the bar above the popups.
    void SpecialCanvasMode(bool enabled);
    /// A popup that took the bar over hands it back: under the popups again, with its cover, and with the counters of
    /// the lobby's page.
    void GiveBackToLobby();

    void OnSC();
    void OnHC();
    void OnEnergy();

private:
    void OnWake() override;
    void OnStart() override;

    Routine RedrawEverySecond();
    bool Shows(std::string_view currency) const;
    /// Returns the currencies that have no counter of their own.
    Context ShowFixedCounters();
    void ShowBalances(const GamePlayer& player) const;
    void ShowTickets(GamePlayer& player) const;
    void ShowEnergy(GamePlayer& player) const;
    void LeavePopups() const;

    std::vector<Ref<TopBarItem>> Items;
    std::optional<int> usualSortOrder;
};

}  // namespace vt
