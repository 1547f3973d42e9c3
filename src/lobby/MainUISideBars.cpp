/*
 * Fills the two side bars of the lobby with shortcut buttons. BindSideBars first brings the
 * player's offers up to date, then has ListShortcuts build one entry per feature from the profile
 * and the settings, copies these into the lasting list sld and assigns that to the button items.
 * ArrangeSideBars then moves each button to its bar, orders, names and shows it. The order
 * matters: buttons can only be arranged once they have their entries, and entries are only built
 * once the offers have stopped changing.
 */
#include "events/ActivityRewardsSettings.h"
#include "events/ActivityRewardsState.h"
#include "events/BigEventConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "events/TrophyHuntButton.h"
#include "events/betting/PopupSpeedStake.h"
#include "events/bigevent/PopupBigEvent.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/profile/GamePlayer.h"
#include "garage/inventory/PopupInventory.h"
#include "lobby/MainUI.h"
#include "lobby/navigation/SpecialListItem.h"
#include "platform/core/date/DateTime.h"
#include "platform/scene/Node.h"
#include "progress/DailyRewards.h"
#include "progress/QuestSettings.h"
#include "progress/ScheduleConfig.h"
#include "progress/ScheduleRecord.h"
#include "progress/TaskSettings.h"
#include "progress/screens/PopupDailyRewards.h"
#include "progress/screens/PopupFirstWeek.h"
#include "progress/screens/PopupTasks.h"
#include "shop/DailyDealsConfig.h"
#include "shop/GrowthFundSettings.h"
#include "shop/IdleConfig.h"
#include "shop/IdleState.h"
#include "shop/PiggyBankData.h"
#include "shop/PiggyBankSettings.h"
#include "shop/ShopDealConfig.h"
#include "shop/offers/PopupCards.h"
#include "shop/offers/PopupDeals.h"
#include "shop/offers/PopupGrowthFund.h"
#include "shop/offers/PopupIdle.h"
#include "shop/offers/PopupPiggyBank.h"
#include "shop/page/ShopUI.h"
#include "social/InboxMessage.h"
#include "social/PopupInbox.h"
#include "social/PopupLeaderboard.h"

namespace vt {
namespace {

using Player = std::shared_ptr<GamePlayer>;

// Compared with the highest league reached, so the leaderboard shortcut stays once it has been
// earned.
constexpr MetaGame::League kLeaderboardUnlock = MetaGame::League::League3;

/// All of them at once, so that a new day costs one notification and one save.
bool RefreshOffers(const Player& player) {
    const GameSettings& settings = Game::settings();
    const std::shared_ptr<DailyRewards> calendar = DailyRewards::Get(*player);

    // Each further result is joined with |=, which always evaluates its right side. Joining them
    // with || would skip the remaining updates as soon as one offer had changed. The && inside
    // each line only guards against a missing calendar or event.
    bool changed = settings.DailyDealsConfig->UpdateOffers(*player);
    changed |= calendar && calendar->Update(*player);
    changed |= settings.BigEvent && settings.BigEvent->UpdateAll(player);
    changed |= settings.SpeedStakeEvent && settings.SpeedStakeEvent->UpdateAll(player);
    return changed;
}

// A missing calendar only costs the badge; whether the shortcut is enabled depends on the league
// alone.
SpecialListData DailyRewardsShortcut(GamePlayer& player) {
    const std::shared_ptr<DailyRewards> calendar = DailyRewards::Get(player);
    return {.OnClick = PopupDailyRewards::OpenPopup,
            .Name = "DailyRewards",
            .Badge = calendar && calendar->IsBadged(),
            .Enabled = player.HighestLeague() >= Game::settings().DailyRewardsUnlock};
}

SpecialListData DealsShortcut(GamePlayer& player) {
    const DailyDealsConfig& deals = *Game::settings().DailyDealsConfig;
    return {.OnClick = PopupDeals::OpenPopup,
            .Name = "Deals",
            .Left = true,
            .Badge = deals.IsBadged(),
            .Enabled = player.HighestLeague() >= deals.UnlocksAt};
}

SpecialListData CardDealsShortcut(GamePlayer& player) {
    // Stays false when there is no PopupCards instance to ask, so the shortcut then has no badge.
    bool claimable = false;
    Singleton<PopupCards>::DoIfNotNull([&](const PopupCards& popup) { claimable = popup.ShowsClaim(); });
    return {.OnClick = PopupCards::OpenPopup,
            .Name = "CardDeals",
            .Left = true,
            .Badge = claimable,
            .Enabled = player.HighestLeague() >= Game::settings().CardDealsUnlock};
}

// Goes by the current league where most other shortcuts use the highest one, so falling below
// UnlockInventory disables it again.
SpecialListData InventoryShortcut(GamePlayer& player) {
    return {.OnClick = PopupInventory::Open,
            .Name = "Inventory",
            .Enabled = player.League() >= Game::settings().UnlockInventory};
}

SpecialListData LeaderboardShortcut(GamePlayer& player) {
    return {.OnClick = PopupLeaderboard::Open,
            .Name = "Leaderboard",
            .Enabled = player.HighestLeague() >= kLeaderboardUnlock};
}

// Needs both the league and the Game::DisableTasks switch to be off; the switch wins over any
// league.
SpecialListData TasksShortcut(const Player& player) {
    return {.OnClick = PopupTasks::OpenPopup,
            .Name = "Tasks",
            .Badge = TaskSettings::HasBadge(player),
            .Enabled = player->HighestLeague() >= Game::settings().TaskSettings->UnlockLeague && !Game::DisableTasks};
}

SpecialListData StarterDealShortcut(const GamePlayer& player) {
    // The shop page decides whether the deal is on show, so without a ShopUI instance the shortcut
    // is disabled. The end time is taken from the profile regardless.
    const Ref<ShopUI> shop = Singleton<ShopUI>::Instance();
    return {.OnClick = MainUI::GotoStarterDeal,
            .Name = "StarterDeal",
            .Left = true,
            .EndTime = DateTime::FromBinary(player.StartDealExpire),
            .Badge = true,
            .Enabled = shop && shop->ShowsStarterDeal()};
}

// The event and its window can each be missing. Without a window the end time is a default
// DateTime, and without an event the && chains stop before they read UnlocksAt or ask for a badge.
SpecialListData BigEventShortcut(const Player& player) {
    const Ref<BigEventConfig> event = Game::settings().BigEvent;
    const ScheduleConfig& schedule = *Game::settings().ScheduleConfig;
    const ScheduleConfig::Window window = schedule.GetScheduleItem(event);
    return {.OnClick = [] { PopupBigEvent::Open(PopupBigEvent::kStagesPage); },
            .Name = "BigEvent",
            .EndTime = window ? window->GetFeaturingEnd() : DateTime(),
            .Badge = event && event->Badged(*player),
            .Enabled = event && player->HighestLeague() >= event->UnlocksAt && schedule.IsScheduled(player, event)};
}

// Built like the big event's entry, with two differences: the end is taken from
// GetFeaturingEndLocal, and a player without a CloudKitID doesn't get the shortcut.
SpecialListData SpeedStakeShortcut(const Player& player) {
    const Ref<SpeedStakeEventConfig> event = Game::settings().SpeedStakeEvent;
    const ScheduleConfig& schedule = *Game::settings().ScheduleConfig;
    const ScheduleConfig::Window window = schedule.GetScheduleItem(event);
    return {.OnClick = PopupSpeedStake::Open,
            .Name = "SpeedStakeEvent",
            .EndTime = window ? window->GetFeaturingEndLocal() : DateTime(),
            .Badge = event && event->Badged(*player),
            .Enabled = event && player->HighestLeague() >= event->UnlocksAt && !player->CloudKitID.empty() &&
                       schedule.IsScheduled(player, event)};
}

SpecialListData IdleShortcut(GamePlayer& player) {
    // Guards the front() below: the && reads the first idle entry only when the list has one. An
    // empty list means no badge and a disabled shortcut.
    const bool earns = !player.Idle.empty();
    return {.OnClick = PopupIdle::OpenPopup,
            .Name = "Idle",
            .Left = true,
            .Badge = earns && !player.Idle.front()->GetRewards().empty(),
            .Enabled = earns && player.HighestLeague() >= Game::settings().IdleConfig->UnlocksAt};
}

SpecialListData FirstWeekShortcut(const Player& player) {
    constexpr int32_t kAnyDay = -1;
    const Ref<QuestSettings> eventWeek = Game::settings().TaskSettings->EventWeekSettings;
    // The event variant applies only if the profile's event is also the one in the current
    // settings. With FWMetaEvent "Summer" and the same MetaEvent in the settings, the name becomes
    // "FirstWeek_Summer"; with any mismatch, or no event week at all, it stays "FirstWeek".
    const bool isEvent = !player->FWMetaEvent.empty() && eventWeek && eventWeek->MetaEvent == player->FWMetaEvent;
    return {.OnClick = PopupFirstWeek::OpenForPlayer,
            .Name = isEvent ? "FirstWeek_" + player->FWMetaEvent : "FirstWeek",
            .Left = true,
            .EndTime = TaskSettings::GetFWEndtime(player),
            .Badge = TaskSettings::FWHasBadge(player, kAnyDay),
            .Enabled = TaskSettings::ISFWAvailable(player)};
}

SpecialListData GrowthFundShortcut(GamePlayer& player) {
    return {.OnClick = PopupGrowthFund::OpenPopup,
            .Name = "GrowthFund",
            .Left = true,
            .Badge = GrowthFundSettings::HasBadge(player),
            .Enabled =
                player.HighestLeague() >= Game::settings().GrowthFundConfig->UnlockLeague && !Game::DisableGrowthFund};
}

SpecialListData PiggyBankShortcut(GamePlayer& player) {
    // Only the first bank counts. The conditions below run from left to right, so the null check
    // has to stay ahead of the calls on the bank.
    const std::shared_ptr<PiggyBankData> bank = player.PiggyBanks.empty() ? nullptr : player.PiggyBanks.front();
    const bool isOnOffer = bank && bank->GetTierData() != nullptr && !bank->Bought && !Game::DisablePiggyBank &&
                           player.HighestLeague() >= Game::settings().PiggyBankSettings->UnlockLeague;
    if (!isOnOffer) {
        // A bare entry still goes into the list, so the shortcuts after it keep their positions
        // whether or not a bank is on offer.
        return {.Name = "PiggyBank"};
    }
    // From here the bank is known to exist. An Expiration of 0 gives no badge, any other value
    // does. A bank of an event with MetaEvent "Summer" is named "PiggyBank_Summer".
    return {.OnClick = PopupPiggyBank::OpenFirst,
            .Name = bank->IsEvent() ? "PiggyBank_" + bank->MetaEvent : "PiggyBank",
            .EndTime = DateTime::FromBinary(bank->Expiration),
            .Badge = bank->Expiration != 0,
            .Enabled = true};
}

/// The last deal card that the shop page shows.
SpecialListData ShopDealShortcut(const Player& player) {
    const Ref<ShopUI> shop = Singleton<ShopUI>::Instance();
    const Ref<ShopDealConfig> deal = shop ? shop->FeaturedShopDeal() : Ref<ShopDealConfig>();
    // Without a ShopUI instance or a featured deal, the entry is returned without setting Enabled
    // or an end time, and no schedule record is looked up.
    if (!deal) {
        return {.OnClick = MainUI::GotoStarterDeal, .Name = "ShopDeal", .Badge = true};
    }
    return {.OnClick = MainUI::GotoStarterDeal,
            .Name = "ShopDeal",
            .EndTime = DateTime::FromBinary(ScheduleRecord::Get(player, deal->Name())->EndTime),
            .Badge = true,
            .Enabled = true};
}

// One message that wants a badge is enough, and an empty inbox has none. As with the inventory,
// the current league counts here and not the highest.
SpecialListData InboxShortcut(GamePlayer& player) {
    return {.OnClick = PopupInbox::Open,
            .Name = "Inbox",
            .Left = true,
            .Badge = std::ranges::any_of(player.Inbox, &InboxMessage::ShouldBeBadged),
            .Enabled = player.League() >= Game::settings().InboxConfig->UnlocksAt};
}

SpecialListData ActivityShortcut(GamePlayer& player, const std::shared_ptr<ActivityRewardsState>& state) {
    // The settings for this ID may be missing, and the entry is then disabled. It is also disabled
    // when the base price isn't above 0.
    const Ref<ActivityRewardsSettings> activity = ActivityRewardsSettings::Get(state->ID);
    // The lambda holds its own shared_ptr, so the state stays alive for a later click even if the
    // profile has dropped it from ARStates by then.
    return {.OnClick = [state] { ActivityRewardsState::OpenPopup(state); },
            .Name = state->ID,
            .EndTime = DateTime::FromBinary(state->EndTime),
            .Badge = state->HasBadge(),
            .Enabled = activity && activity->GetBasePrice() > 0 && player.HighestLeague() >= activity->UnlockLeague &&
                       !Game::DisableVIP};
}

// The order here is the order on the bars: ArrangeSideBars walks the entries in sequence. Disabled
// shortcuts are listed too, whereas a speed stake that is switched off and activities that have
// run out are left out, so the length can differ from call to call.
std::vector<SpecialListData> ListShortcuts(const Player& player) {
    std::vector<SpecialListData> shortcuts = {
        DailyRewardsShortcut(*player), DealsShortcut(*player), CardDealsShortcut(*player),   InventoryShortcut(*player),
        LeaderboardShortcut(*player),  TasksShortcut(player),  StarterDealShortcut(*player), BigEventShortcut(player)};
    if (Game::SStakesEnabled) {
        shortcuts.push_back(SpeedStakeShortcut(player));
    }
    shortcuts.insert(shortcuts.end(), {IdleShortcut(*player), FirstWeekShortcut(player), GrowthFundShortcut(*player),
                                       PiggyBankShortcut(*player), ShopDealShortcut(player), InboxShortcut(*player)});

    for (const std::shared_ptr<ActivityRewardsState>& state : player->ARStates) {
        // Expects the stored binary time; an activity with exactly 0 left already counts as over.
        if (LHelp::GetTimeLeft(DateTime::FromBinary(state->EndTime)) > 0) {
            shortcuts.push_back(ActivityShortcut(*player, state));
        }
    }
    return shortcuts;
}

}  // namespace

void MainUI::BindSideBars() {
    const Player player = AssignedTo();
    if (!player || !Game::gamePlayer) {
        return;
    }
    // When an offer has changed, this pass ends after one notification and leaves the bars as they
    // were. A later call that finds nothing left to update goes on to build them.
    if (RefreshOffers(player)) {
        NotifyChange(player);
        return;
    }

    InboxConfig::UpdateInbox(*player);
    ActivityRewardsSettings::UpdateReferences(*player);

    std::vector<SpecialListData> shortcuts = ListShortcuts(player);
    // The list grows but never shrinks here, and its entries are overwritten in place, so the
    // objects that items already hold stay the same. For example, 14 fixed shortcuts and one
    // activity make 15 entries; once the activity is over, the list still has 15, but only the
    // first 14 are rewritten and assigned below.
    while (sld.size() < shortcuts.size()) {
        sld.push_back(std::make_shared<SpecialListData>());
    }
    for (size_t i = 0; i < shortcuts.size(); ++i) {
        *sld[i] = std::move(shortcuts[i]);
    }

    AssignSubArray(sld, specialItems, 0, static_cast<int>(shortcuts.size()));
    ArrangeSideBars();
}

// Every item in specialItems must already have an entry, as it is dereferenced without a check;
// BindSideBars therefore calls this after AssignSubArray.
void MainUI::ArrangeSideBars() const {
    constexpr int kFirst = 0;
    constexpr int kLast = -1;

    bool showsLeft = false;
    bool showsRight = false;
    for (const Ref<SpecialListItem>& item : specialItems) {
        const SpecialListData& entry = *item->AssignedTo();
        Node& button = item->GetNode();
        // Reparents only when the side has really changed. This has to come before the sibling
        // index, which counts within the current parent.
        if (const Ref<Node> bar = entry.Left ? SpecialBarLeft : SpecialBarRight; button.Parent() != bar) {
            button.SetParent(bar);
        }
        // Each left button goes to the front, so the left bar ends up in reverse list order:
        // Deals, then CardDeals, puts CardDeals first. Right buttons go to the end and so keep the
        // list's order, behind what already heads the bar.
        button.SetSiblingIndex(entry.Left ? kFirst : kLast);
        // Named for what it opens, so that a script or a tutorial can find it.
        if (button.Name() != entry.Name) {
            button.SetName(entry.Name);
        }
        button.SetActive(entry.IsShown());
        (entry.Left ? showsLeft : showsRight) |= entry.IsShown();
    }

    // The racer pass button heads the right bar.
    showsRight |= TrophyHuntButton->GetNode().IsActive();
    // A bar without a visible button is hidden as a whole.
    SetActiveIfNeeded(SpecialBarLeft, showsLeft);
    SetActiveIfNeeded(SpecialBarRight, showsRight);
}

}  // namespace vt
