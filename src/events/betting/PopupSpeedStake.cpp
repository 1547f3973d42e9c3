/*
 * Runs the page of the speed stake event, with its stakes, tasks, milestones, deals and shop.
 * Assign redraws all of it and also drives the polling: it calls GetSpeedStakes, which sends a
 * request or sets a timer, and both the timer and the reply lead back to Assign. LastSending
 * spaces the requests, GetMessage marks the one in flight, and refreshing holds the pending timer.
 * The delegates set in Assign take over the top bar on showing; on hiding they give it back,
 * unassign the player and stop the timer.
 */
#include "events/betting/PopupSpeedStake.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "events/MilestoneItem.h"
#include "events/MilestoneItemGroup.h"
#include "events/SpeedStakeEventConfig.h"
#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "events/betting/PopupStakeLeaderboard.h"
#include "events/betting/PopupStakeReward.h"
#include "events/betting/StakeItem.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSwitches.h"
#include "game/profile/GamePlayer.h"
#include "garage/PaginationHelper.h"
#include "garage/packs/GachaConfig.h"
#include "lobby/TopBarUI.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Text.h"
#include "progress/ScheduleConfig.h"
#include "progress/Tasks.h"
#include "progress/screens/TaskItemUI.h"
#include "shop/offers/DealItemGroup.h"
#include "shop/offers/SnippetShopItem.h"
#include "shop/packs/GachaItem.h"

namespace vt {

VT_CLASS(PopupSpeedStake, StakeStandings, singleton, popup, CountDowns, PageHelper, Pages, SelfGo, OtherGo,
         SpecialMilestone, MilestoneRect, SpecialMilestoneParentRect, CarGacha, BigOffers);
VT_METHODS(PopupSpeedStake, OnLeaderBoard, OnLeaderBoardReward, OnRule, OnCollectAllTask, OnClose);

namespace {

// The least time between two requests. The timers add one second to it, so that they fire after it
// has passed.
constexpr float kPollSeconds = 5;
constexpr std::string_view kStakesPage = "Stakes";
/// The rank of a player whom the server did not send.
constexpr std::string_view kBeyondTheRows = "200+";

ScheduleConfig::Window CurrentWindow() {
    return Game::settings().ScheduleConfig->GetScheduleItem(Game::settings().SpeedStakeEvent);
}

}  // namespace

const std::vector<UniAmount> PopupSpeedStake::TopBarContext{UniAmount::Currency(UniIDs::Event1, 0),
                                                            UniAmount::Currency(UniIDs::Event3, 0)};

void PopupSpeedStake::Open() {
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        ShowPopup<PopupSpeedStake>(player);
        // The scroll needs a page to work on, so it follows the showing, and it is skipped if
        // there is none.
        Singleton<PopupSpeedStake>::DoIfNotNull([](PopupSpeedStake& page) { page.GoToSpeedStakePage(0); });
    }
}

void PopupSpeedStake::GoToSpeedStakePage(float scrollTime) {
    Pages->ScrollTo(kStakesPage, scrollTime, /*scrollToTop=*/true);
}

void PopupSpeedStake::Assign(std::shared_ptr<GamePlayer> player) {
    if (!player) {
        return;
    }
    if (player != AssignedTo()) {
        // The request in flight was made for the former player. Forgetting it keeps it from
        // holding back the new player's own.
        GetMessage = nullptr;
    }
    MPBehaviourOf::Assign(player);
    // While blocked, the player is noted but nothing is drawn. BlockUI makes up for it with a
    // ReAssign when it lifts the block.
    if (BlockedUI) {
        return;
    }

    // The steps below read the set without a check, so it is loaded before them.
    if (!StakeDataSet || StakeDataSet->Set.empty()) {
        StakeDataSet = StakeDataSet::Load(nullptr);
    }
    // Has to follow the base Assign, since it does nothing on a page without a player.
    GetSpeedStakes(player, kPollSeconds);
    UpdateStakeTop(*player);
    // Comes before the cards are bound, so that a stake closed here is already drawn as finished.
    CloseResolvedStakes();
    AssignSubArray(StakeDataSet->Set, Cards);
    BindTasks(*player);
    BindMilestones();
    const SpeedStakeEventConfig& event = *Game::settings().SpeedStakeEvent;
    AssignSubArray(std::vector<DealList>{event.DailyDeals, event.EventDeals}, DealGroups);
    BindShop(*player);

    DrawCountdowns();
    PageBadges(*player);
    popup.ShowDelegate = [this] {
        isShown = true;
        Game::settings().SpeedStakeEvent->IsNeedUpdate = true;
        // Called without a condition, because PageBadges leaves the helper alone while the page is
        // hidden, and the badges may have changed since.
        PageHelper->Setup();
        if (IsAssigned()) {
            PageBadges(*AssignedTo());
        }
        Pages->onSnappedChanged = [this](const std::string& page) { SnapChanged(page); };
        UpdateTop(true, Pages->SnappedPageName());
    };
    popup.HideDelegate = [this] {
        isShown = false;
        Pages->onSnappedChanged = nullptr;
        Singleton<TopBarUI>::DoIfNotNull([](TopBarUI& bar) { bar.GiveBackToLobby(); });
        // A timer checks for a player after its wait, so an unassigned page is not redrawn by it.
        Unassign();
        refreshing.Stop();
    };
}

void PopupSpeedStake::UpdateTop(bool special, const std::string& /*page*/) {
    Singleton<TopBarUI>::DoIfNotNull([&](TopBarUI& bar) {
        bar.SpecialCanvasMode(special);
        bar.SetTopCover(false);
        // Without a player the canvas and the cover still switch, but the bar keeps its context.
        // Leaving the special mode needs no player.
        if (special && !IsAssigned()) {
            return;
        }
        bar.CurrentContext = special ? TopBarContext : TopBarUI::ContextMainPage;
        bar.ReAssign();
    });
}

void PopupSpeedStake::UpdateStakeTop(const GamePlayer& player) {
    const std::vector<std::shared_ptr<StakeRankItemData>>& rows = StakeDataSet->LBRelevant;
    ShowLeaders(rows, /*asCurrency=*/true);
    SetActiveIfNeeded(SelfGo, true);
    SetActiveIfNeeded(OtherGo, true);

    // The player is one of the leaders, or the server sends the player's own row last.
    const auto leaders = std::span(rows).first(std::min(rows.size(), Event2CountTexts.size()));
    // With three leader texts and rows ranked 1, 2, 3 and 57, a player at 2 is found among the
    // leaders and one at 57 through the last row. The span is cut to the rows there are, so an
    // empty list is fine.
    auto own = std::ranges::find(leaders, player.CloudKitID, &StakeRankItemData::UserId);
    const StakeRankItemData* self = own != leaders.end() ? own->get() : nullptr;
    if (!self && !rows.empty() && rows.back()->UserId == player.CloudKitID) {
        self = rows.back().get();
    }
    if (self) {
        ShowSelf(player, self->Ranking, std::to_string(self->Ranking));
    } else {
        ShowSelf(player, 0, std::string(kBeyondTheRows));
    }
}

void PopupSpeedStake::BindMilestones() {
    SpeedStakeEventConfig& event = *Game::settings().SpeedStakeEvent;
    const std::vector<std::shared_ptr<MilestoneStep>> folded =
        event.GetFoldedMilestones(EMilestoneType::SpeedStake, /*force=*/false);
    UpdateMilestones(event.Milestones, folded);
    AssignSubArray(std::vector<MilestoneSteps>{event.Milestones, folded}, MilestoneGroups);
}

void PopupSpeedStake::UpdateMilestones(const std::vector<std::shared_ptr<MilestoneStep>>& regular,
                                       const std::vector<std::shared_ptr<MilestoneStep>>& folded) {
    // The offset is taken before the rect is first moved, and both cases below start from it.
    // Starting from the current offset instead would move the rect further with every redraw.
    if (MilestoneRectBottom < 0) {
        MilestoneRectBottom = MilestoneRect->MinOffset().y;
    }
    const auto firstToCollect = [](const std::vector<std::shared_ptr<MilestoneStep>>& steps, EMilestoneBGType type) {
        const auto found = std::ranges::find_if(steps, [type](const std::shared_ptr<MilestoneStep>& step) {
            return step && step->BgType == type && !step->IsCollected(EMilestoneType::SpeedStake);
        });
        return found == steps.end() ? nullptr : *found;
    };
    // Special steps of the regular list go first. A loop step of the folded list gets its turn
    // only when no special one is left to collect.
    std::shared_ptr<MilestoneStep> candidate = firstToCollect(regular, EMilestoneBGType::Special);
    if (!candidate) {
        candidate = firstToCollect(folded, EMilestoneBGType::Loop);
    }

    SetActiveIfNeeded(SpecialMilestoneParentRect, candidate != nullptr);
    const Vec2 bottom = MilestoneRect->MinOffset();
    if (candidate) {
        MilestoneRect->SetMinOffset({bottom.x, MilestoneRectBottom});
        SpecialMilestone->Assign(candidate);
    } else {
        // With nothing to feature, the list takes over the room of the hidden parent: a bottom of
        // 300 and a height of 120 give 180.
        MilestoneRect->SetMinOffset({bottom.x, MilestoneRectBottom - SpecialMilestoneParentRect->Height()});
    }
}

void PopupSpeedStake::BindTasks(GamePlayer& player) {
    // Without event tasks the rows stay as they were last drawn.
    if (player.NewEventTasks) {
        AssignSubArray(player.NewEventTasks->NewGetFoldedRecords(player, ETaskSeries::Speed, 0), Tasks);
    }
}

void PopupSpeedStake::BindShop(GamePlayer& player) {
    AssignSubArrayStatic(player.EventBigOffers, BigOffers);
    AssignSubArray(player.EventSmallOffers, SmallOffers);

    // The pack is for a car that the player has yet to own.
    const Ref<GachaConfig> pack = Game::settings().SpeedStakeEvent->CarOffer;
    // Only the first card of the top row decides. A pack with an empty top row is offered to
    // everybody.
    const bool offered = pack && (pack->TopRowDisplay.empty() || !player.HasCard(pack->TopRowDisplay.front()));
    SetActiveIfNeeded(CarGacha->GetNode(), offered);
    if (offered) {
        CarGacha->Assign(pack);
    }
}

void PopupSpeedStake::DrawCountdowns() {
    const ScheduleConfig::Window window = CurrentWindow();
    for (const Ref<CountdownUI>& countdown : CountDowns) {
        // Outside a window the countdowns get a default date.
        countdown->Assign(window ? window->GetFeaturingEndLocal() : DateTime());
    }
}

void PopupSpeedStake::PageBadges(const GamePlayer& player) {
    constexpr size_t kTabs = 5;
    if (PageHelper->Pages.size() < kTabs) {
        return;
    }
    SpeedStakeEventConfig& event = *Game::settings().SpeedStakeEvent;
    // The order has to match the helper's tabs, as badges are assigned by position: stakes, tasks,
    // milestones, deals, shop.
    const bool badges[kTabs] = {SpeedStakeEventConfig::SpeedStakePageBadged(player),
                                SpeedStakeEventConfig::TasksPageBadged(player), event.MilestonePageBadged(player),
                                event.DealPageBadged(player), SpeedStakeEventConfig::ShopPageBadged(player)};
    bool changed = false;
    for (size_t i = 0; i < kTabs; ++i) {
        // Writes the new badge and compares the old one in one step. The |= does not cut the
        // evaluation short, so the tabs after a first difference are updated too.
        changed |= std::exchange(PageHelper->Pages[i].Badged, badges[i]) != badges[i];
    }
    if (changed && isShown) {
        PageHelper->Setup();
    }
}

void PopupSpeedStake::BlockUI(bool blocked) {
    // The flag has to be down before the redraw, because Assign stops early while it is up.
    BlockedUI = blocked;
    if (!blocked && IsAssigned()) {
        ReAssign();
    }
}

void PopupSpeedStake::OnRule() {
    // The message comes over the page, and the bar under it.
    UpdateTop(false, "");
    const Ref<PopupSpeedStake> self(this);
    // Taken now, because hiding the page unassigns it, and the callback could then no longer ask
    // the page for its player.
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    ShowMessage({.title = Game::localization->Get(Localization::EKey::SPEEDSTAKERULESTITLE),
                 .message = Game::localization->Get(Localization::EKey::SPEEDSTAKERULES),
                 .button = Game::localization->Get(Localization::EKey::POPUP_OK),
                 // Closing the message closes every popup, the page with it. The player goes back to the page, whose
                 // showing puts the bar back into the page's mode.
                 .onClose =
                     [self, player](bool /*confirmed*/) {
                         // The page may be gone by the time the message closes, so the reference
                         // is tested before it is shown again.
                         if (self && player) {
                             ShowPopup<PopupSpeedStake>(player);
                         }
                     },
                 .anchor = TextAlign::TopLeft});
}

void PopupSpeedStake::OnCollectAllTask() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!Game::CollectAll || !player || !player->NewEventTasks) {
        return;
    }
    // The rewards are claimed, then paid out, and only then are the rows redrawn. The notice comes
    // last, when the profile already holds the rewards and the raised counter.
    const std::vector<UniAmount> rewards = player->NewEventTasks->AllClaim(*player);
    UniAmount::CollectAll(rewards);
    ReAssign();
    player->AddActionCounter(1);
    NotifyChange(player);
}

void PopupSpeedStake::CloseResolvedStakes() {
    bool changed = false;
    for (const auto& stake : StakeDataSet->Set | std::views::reverse) {
        if (stake->Result == StakeResult::ONGOING) {
            continue;
        }
        const auto state = SpeedStakeEventConfig::DeleteRecord(stake->ID, /*onlyAsk=*/false);
        // A stake that is already finished has its record deletion asked for again, but it does
        // not count as a change. This spares a write of the file on each redraw.
        if (SpeedStakeEventConfig::IsDeleteSuccess(state) && stake->Result != StakeResult::FINISH) {
            stake->Result = StakeResult::FINISH;
            changed = true;
        }
    }
    if (changed) {
        StakeDataSet->Save();
    }
}

bool PopupSpeedStake::IsOver() const {
    // Until a set has been loaded, the event counts as running.
    return StakeDataSet && StakeDataSet->IsOver;
}

void PopupSpeedStake::GetSpeedStakes(const std::shared_ptr<GamePlayer>& player, float seconds) {
    if (!player || !IsAssigned()) {
        return;
    }
    const float now = Time::RealNow();
    if (now - LastSending < seconds) {
        refreshing.Stop();
        // If the last request went out at 100 and the spacing is 5, a call at 102 waits 4 seconds
        // and redraws at 106, when the test above lets it through. The former timer is stopped
        // first, so that repeated redraws do not pile up timers.
        refreshing = StartRoutine(RefreshIn(LastSending + seconds + 1 - now));
        return;
    }
    LastSending = now;
    // With a request in flight nothing is sent and no new timer is set; the redraw that follows
    // the reply takes the polling up again.
    if (GetMessage) {
        return;
    }

    mCurrentIDs.clear();
    // Stakes without an id cannot be asked about and are left out, and an id that occurs twice is
    // sent once.
    for (const auto& record : player->EventStakes) {
        if (!record->ID.empty()) {
            AddIfNotThere(mCurrentIDs, record->ID);
        }
    }
    GetMessage = GameMessage::Create(GameMessage::Type::GetSpeedStakes, SpeedStakeMessageHandler,
                                     /*reliable=*/true, /*onlyHTTP=*/Game::ForceChallengeHTTP);
    GetMessage->GetSpeedStakes(mCurrentIDs, static_cast<int32_t>(player->Event2));
    Singleton<MVNetwork>::DoIfNotNull([&](MVNetwork& network) { network.SendMessage(GetMessage); });
    refreshing.Stop();
    refreshing = StartRoutine(RefreshIn(seconds + 1));
}

Routine PopupSpeedStake::RefreshIn(float seconds) {
    co_await Seconds(seconds);
    // The page may have lost its player during the wait, and there is nothing to redraw then.
    if (IsAssigned()) {
        ReAssign();
    }
}

bool PopupSpeedStake::SpeedStakeMessageHandler(ByteView reply) {
    // The reply can arrive after the page is gone, so the page is looked up anew, and without one
    // or without a profile the reply is dropped.
    const Ref<PopupSpeedStake> page = Singleton<PopupSpeedStake>::Instance();
    if (!page || !Game::gamePlayer) {
        return true;
    }
    const ScheduleConfig::Window window = CurrentWindow();
    // A schedule without a current window counts as over, the same as one whose end has passed.
    const bool over = !window || GamePlayer::Now() > window->GetFeaturingEndLocal();

    page->StakeDataSet = StakeDataSet::Load(GameMessage::GetSpeedStakes(reply));
    // The new set replaces the one that IsOver reads, so the flag is put on it before it is saved
    // and drawn.
    page->StakeDataSet->IsOver = over;
    page->StakeDataSet->Save();
    // Both steps work on the new set, so they come after the load. Each sends its own notice, and
    // only when it reports a change.
    if (StakeRecord::CleanUp(*page->StakeDataSet)) {
        NotifyChange(Game::gamePlayer);
    }
    if (StakeRecord::Add(*page->StakeDataSet)) {
        NotifyChange(Game::gamePlayer);
    }
    // Cleared before the redraw, whose call to GetSpeedStakes would otherwise take the answered
    // request for one still in flight.
    page->GetMessage = nullptr;
    page->ReAssign();
    return true;
}

void PopupSpeedStake::OnLeaderBoard() {
    PopupStakeLeaderboard::Open();
}

void PopupSpeedStake::OnLeaderBoardReward() {
    // The bar leaves the page's mode before the reward popup comes up, as it does for the rules.
    UpdateTop(false, "");
    PopupStakeReward::Open();
}

void PopupSpeedStake::OnClose() {
    // The clearing up is left to the hide delegate, which gives back the bar, drops the player and
    // stops the timer.
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt
