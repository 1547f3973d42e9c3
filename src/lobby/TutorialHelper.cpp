/*
 * Finds the one control that the player should tap next and hands it to ToastSystem::TutorialHand.
 * Apply starts Guide, which waits for the scene and then asks Target, where an open popup takes
 * precedence over the lobby's pages and a tab to another page over a control on this one. The
 * public questions rank the steps: pulling a car, collecting a milestone, levelling a car, then
 * racing. Asking them is not free of effects, as TapRaceButton runs a timer and CanDoUpgradeCar
 * may save that its lesson is over.
 */
#include "lobby/TutorialHelper.h"

#include "events/MilestoneConfig.h"
#include "events/MilestoneItem.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/MetaGame.h"
#include "game/controller/Game.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/PaginationHelper.h"
#include "garage/deck/DeckUI.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/tiles/OwnedCardItem.h"
#include "lobby/MainUI.h"
#include "lobby/league/LeagueWidgetUI.h"
#include "lobby/league/PopupZoneList.h"
#include "lobby/navigation/BottomBarItem.h"
#include "lobby/navigation/BottomBarUI.h"
#include "lobby/navigation/LobbyPages.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "shop/packs/GachaItem.h"
#include "shop/page/ShopUI.h"

namespace vt {
namespace {

constexpr float kExtraDelaySeconds = 0.5f;

bool IsGuided() {
    return Game::gamePlayer && Game::gamePlayer->League() <= Game::settings().MaxTutorialLeague;
}

bool IsShowing(std::string_view page) {
    const Ref<HSnapSwiping> swiper = HSnapSwiping::MainInstance();
    return swiper && swiper->SnappedPageName() == page;
}

// Open means unlocked by the player's league, not visible on screen. It is false until a
// PopupCardDetails exists, and it reads gamePlayer unchecked, so the caller must have tested that.
bool IsUpgradePageOpen() {
    const Ref<PopupCardDetails> details = Singleton<PopupCardDetails>::Instance();
    constexpr int kUpgradePage = static_cast<int>(PopupCardDetails::DetailPage::Upgrade);
    return details && Game::gamePlayer->League() >= details->GetPageUnlock(kUpgradePage);
}

/// In the car details, when they are open on the car that the player is led to improve.
Ref<Node> ControlInCardDetails() {
    const Ref<PopupCardDetails> details = Singleton<PopupCardDetails>::Instance();
    if (!details || !details->popup.canvas || !details->popup.canvas->IsEnabled()) {
        return {};
    }

    const std::shared_ptr<Card> shown = details->AssignedTo();
    // Levelling comes before upgrading: while some car can be levelled, the details of another car
    // get no hint at all.
    if (const std::shared_ptr<Card> toLevel = TutorialHelper::SelectCarToUpgrade()) {
        return toLevel == shown ? details->ButtonLevelUp : Ref<Node>();
    }
    // Two null pointers compare equal, so the test of shown is what stops the case where no car is
    // bound and none can be upgraded.
    if (TutorialHelper::CanDoUpgradeCar() != shown || !shown) {
        return {};
    }
    if (details->GetCurrentType() == PopupCardDetails::DetailPage::Upgrade) {
        return details->ButtonUpgrade;
    }
    const std::vector<Ref<PaginationPageUI>>& tabs = details->PageHelper->items;
    // Picks the second tab, or the only one there is: 3 tabs give index 1, and 1 tab gives index
    // 0.
    return tabs.empty() ? Ref<Node>() : Ref<Node>(tabs.at(std::min<size_t>(tabs.size() - 1, 1))->GetNode());
}

// The order of Cards decides which of several fitting cars is chosen. The player must exist, which
// both callers check beforehand.
std::shared_ptr<Card> FirstCardThat(bool (Card::*can)() const) {
    const auto card = std::ranges::find_if(Game::gamePlayer->Cards, can);
    return card != Game::gamePlayer->Cards.end() ? *card : nullptr;
}

Ref<Node> MilestoneRow() {
    const Ref<PopupZoneList> list = Singleton<PopupZoneList>::Instance();
    if (!list || !TutorialHelper::MilestoneToCollect()) {
        return {};
    }

    for (const Ref<MilestoneItem>& row : list->MilestoneRows()) {
        if (row->AssignedTo()->IsWaiting()) {
            return row->BG->GetNode();
        }
    }
    return {};
}

Ref<Node> RaceControl() {
    const Ref<LeagueWidgetUI> widget = Singleton<LeagueWidgetUI>::Instance();
    // TapRaceButton stands first in the condition so that its timer runs even while the widget is
    // missing or animating.
    if (!TutorialHelper::TapRaceButton() || !widget || widget->IsAnimating()) {
        return {};
    }

    if (widget->RaceButton->IsActiveInTree()) {
        return widget->RaceButton;
    }
    return widget->CollectActionGroup->IsActiveInTree() ? widget->CollectActionGroup : Ref<Node>();
}

Ref<Node> ControlOnPage() {
    // Racing can be asked first because TapRaceButton is false while a car can be pulled, a
    // milestone waits or a car can be levelled. Only the upgrade hint from CanDoUpgradeCar can
    // lose to it.
    if (const Ref<Node> race = RaceControl()) {
        return race;
    }
    if (TutorialHelper::CanPullCar()) {
        const Ref<ShopUI> shop = Singleton<ShopUI>::Instance();
        if (!shop || !shop->BasicCarGacha) {
            return {};
        }
        const GachaItem& pack = *shop->BasicCarGacha;
        return pack.AltSingle.Go->IsActive() ? pack.AltSingle.Go : pack.MainSingle.Go;
    }
    if (const Ref<MainUI> lobby = Singleton<MainUI>::Instance(); lobby && TutorialHelper::MilestoneToCollect()) {
        return lobby->LeagueBG->GetNode();
    }
    const Ref<DeckUI> deck = Singleton<DeckUI>::Instance();
    if (!deck) {
        return {};
    }
    const std::shared_ptr<Card> car = TutorialHelper::SelectCarToUpgrade();
    const Ref<OwnedCardItem> tile = deck->TileOf(car ? car : TutorialHelper::CanDoUpgradeCar());
    return tile ? Ref<Node>(tile->GetNode()) : Ref<Node>();
}

std::string_view PageToVisit() {
    if (TutorialHelper::ChangePageToShop()) {
        return LobbyPages::kShop;
    }
    if (TutorialHelper::ChangePageToGarage()) {
        return LobbyPages::kDeck;
    }
    return TutorialHelper::ChangePageToMain() ? LobbyPages::kMain : "";
}

Ref<Node> TabToTap() {
    const Ref<HSnapSwiping> swiper = HSnapSwiping::MainInstance();
    const Ref<BottomBarUI> bar = Singleton<BottomBarUI>::Instance();
    // No tab is offered while the swiper is moving, since the snapped page, on which the choice of
    // tab depends, is not settled.
    if (!swiper || !bar || swiper->IsScrolling() || !swiper->IsSnapped()) {
        return {};
    }

    const Ref<BottomBarItem> tab = bar->TabOf(PageToVisit());
    return tab ? Ref<Node>(tab->GetNode()) : Ref<Node>();
}

Ref<Node> Target() {
    if (PopupSystem::ShowingPopup()) {
        const Ref<Node> milestone = MilestoneRow();
        return milestone ? milestone : ControlInCardDetails();
    }

    // The control is asked for in any case, since that keeps the race's timer.
    const Ref<Node> control = ControlOnPage();
    const Ref<Node> tab = TabToTap();
    return tab ? tab : control;
}

Routine Guide() {
    // The target is looked up after the wait, so it reflects the scene as it is then and not as it
    // was when Apply was called.
    co_await Until(SceneReadyMarker::IsSceneReady);
    ToastSystem::TutorialHand(Target());
}

}  // namespace

void TutorialHelper::Apply() {
    Game::RunAcrossScenes(Guide());
}

Routine TutorialHelper::DelayedApply(float delay) {
    co_await Seconds(delay + kExtraDelaySeconds);
    Apply();
}

bool TutorialHelper::CanPullCar() {
    return IsGuided() && Game::gamePlayer->CouponCar > 0;
}

bool TutorialHelper::MilestoneToCollect() {
    return Game::gamePlayer && Game::gamePlayer->League() == MetaGame::League::League2 &&
           std::ranges::any_of(Game::settings().Milestones->Steps, &MilestoneStep::IsWaiting);
}

std::shared_ptr<Card> TutorialHelper::SelectCarToUpgrade() {
    // IsGuided also guards against a missing player, which FirstCardThat relies on.
    return IsGuided() && !CanPullCar() && !MilestoneToCollect() ? FirstCardThat(&Card::IsUpgradable) : nullptr;
}

std::shared_ptr<Card> TutorialHelper::CanDoUpgradeCar() {
    const std::shared_ptr<LowImportantData> local = Game::lowImportantData;
    if (!Game::gamePlayer || !local || local->FinishedUpgradeTutorial) {
        return nullptr;
    }

    // One upgraded card ends this lesson for good. The saved flag makes later calls return early,
    // without looking through the cards again.
    if (std::ranges::any_of(Game::gamePlayer->Cards, [](const auto& card) { return card->upgrade > 0; })) {
        local->FinishedUpgradeTutorial = true;
        local->Save();
        return nullptr;
    }
    return IsUpgradePageOpen() ? FirstCardThat(&Card::CanBuyUpgrade) : nullptr;
}

bool TutorialHelper::TapRaceButton() {
    if (CanPullCar()) {
        return false;
    }
    // Any step that ranks higher stops the timer, so the full wait starts over once that step is
    // done. A car to pull, handled above, leaves the timer as it is.
    if (!IsGuided() || SelectCarToUpgrade() || MilestoneToCollect()) {
        TapRaceButtonDelay = kNotRunning;
        return false;
    }

    // A negative value marks a stopped timer, so the first call that gets here stores the start
    // time and later calls keep it.
    if (TapRaceButtonDelay < 0) {
        TapRaceButtonDelay = Time::Now();
    }
    const float delay = Game::settings().TapRaceButtonDelay;
    if (Time::Now() - TapRaceButtonDelay >= delay) {
        return true;
    }
    // The guide is run again once the wait is over. With a delay of 3 seconds and a start at 10,
    // it returns at about 13.5, when 3.5 seconds have passed and the test above succeeds.
    Game::RunAcrossScenes(DelayedApply(delay));
    return false;
}

bool TutorialHelper::ChangePageToShop() {
    return !IsShowing(LobbyPages::kShop) && CanPullCar();
}

bool TutorialHelper::ChangePageToGarage() {
    return !IsShowing(LobbyPages::kDeck) && (SelectCarToUpgrade() || CanDoUpgradeCar());
}

bool TutorialHelper::ChangePageToMain() {
    // MilestoneToCollect is asked first, so a waiting milestone answers without touching the race
    // timer.
    return !IsShowing(LobbyPages::kMain) && (MilestoneToCollect() || TapRaceButton());
}

// The constant exists for its initialiser, which hands the timer variable to the engine during
// static initialisation.
const bool TutorialHelper::forgotten = Engine::RestoreAtEnd(TapRaceButtonDelay);

}  // namespace vt
