/*
 * Redraws the widget from the player's state and runs the passage from a finished race to the
 * next. Assign chooses between rewards and season, while Race and OnCollectRewards answer the
 * buttons. Collecting runs on two tracks: GrantRewards changes the profile at once, and Collect
 * plays the animation over later frames. The collecting task holds back redraws until Collect
 * clears it and sends a notice. A season countdown ticks in a routine of its own.
 */
#include "lobby/league/LeagueWidgetUI.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/NotificationBatch.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "framework/utilities/WatchedTask.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/controller/Game.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "lobby/MainUI.h"
#include "lobby/TutorialHelper.h"
#include "lobby/league/LeagueWidgetAnimationHelper.h"
#include "lobby/league/PopupDebugRace.h"
#include "lobby/toolkit/UIHighlightable.h"
#include "online/CloudKit.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/SeasonData.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "shop/EnergyConfig.h"

namespace vt {
namespace {

constexpr MetaGame::League kLastLeagueWithHighlight = MetaGame::League::League3;

bool HasFinishedRace(const GamePlayer& player) {
    return player.RaceCollection->state != RaceCollectionState::Future;
}

DateTime SeasonEnd(const GamePlayer& player) {
    return DateTime::FromBinary(player.ActiveSeason->EndTime);
}

}  // namespace

VT_CLASS(LeagueWidgetUI, MPBehaviour, singleton, ZoneIcon, ZoneName, RaceButtonHighlight, CollectActionGroup,
         RaceButton, CollectGroup, Rewards, MainGroup, SeasonGroup, SeasonCountDownText, SeasonWaiting,
         SeasonFinishedText);
VT_METHODS(LeagueWidgetUI, OnRace, OnCollectRewards, SeasonInfo);

void LeagueWidgetUI::Assign(std::shared_ptr<GamePlayer> player) {
    // Stored even while collecting, so AssignedTo stays current though the display waits.
    MPBehaviourOf::Assign(player);
    if (IsCollecting()) {
        return;
    }

    MainGroup->ResetAnimator();
    ShowZone(*player);
    RaceButtonHighlight->SetEnabled(player->League() <= kLastLeagueWithHighlight);

    SetActiveIfNeeded(SeasonWaiting, false);
    if (HasFinishedRace(*player)) {
        SetActiveIfNeeded(SeasonGroup, false);
        ShowRewards(*player);
    } else {
        // Comes before ShowSeason, which may hide the race button that this shows.
        ShowCollect(false);
        ShowSeason(*player);
    }
    TutorialHelper::Apply();
}

MetaGame::Zone LeagueWidgetUI::DueZone(GamePlayer& player) {
    const std::vector<MetaGame::Zone>& races = Game::leagueProgress->GetSet(player.League())->Races;
    // Race 7 of a set of 5 gives the last, index 4, and a negative one the first. The set must not
    // be empty, as clamp needs ordered bounds.
    return races.at(std::clamp(player.Race(), 0, static_cast<int32_t>(races.size()) - 1));
}

void LeagueWidgetUI::ShowZone(GamePlayer& player) const {
    // The enumerator's name is the key to both picture and text, so renaming one means renaming
    // its entries there.
    const std::string zone = EnumName(DueZone(player));
    ZoneIcon->SetSprite(Game::zoneArt->Get(zone));
    SetText(ZoneName, Game::localization->Get("ZONE_" + zone));
}

void LeagueWidgetUI::ShowRewards(const GamePlayer& player) const {
    const RaceCollection& race = *player.RaceCollection;
    const std::vector<UniAmount> rewards = UniAmount::Merge(race.basic, race.win, race.pickups);
    ShowCollect(!rewards.empty());
    // GrantRewards reads this list back, so what is shown is what is paid out.
    Rewards->Assign(rewards);
}

void LeagueWidgetUI::ShowCollect(bool on) const {
    SetActiveIfNeeded(RaceButton, !on);
    SetActiveIfNeeded(CollectGroup, on);
    SetActiveIfNeeded(CollectActionGroup, on);
}

// A player in the season sees its countdown, or the closing notice in place of the race button.
// Others see neither, but an ended season is still moved on.
void LeagueWidgetUI::ShowSeason(GamePlayer& player) {
    const bool takesPart = player.IsInSeasonLeague();
    const bool isOver = LHelp::GetTimeLeft(SeasonEnd(player)) <= 0;
    SetActiveIfNeeded(SeasonGroup, takesPart && !isOver);

    if (takesPart && isOver) {
        SetActiveIfNeeded(SeasonWaiting, true);
        SetActiveIfNeeded(RaceButton, false);
        // MaxLeague counts from zero: 3 is shown as 4.
        SetText(SeasonFinishedText, Format(Game::localization->Get(Localization::EKey::SEASONLEAGUEENDED),
                                           static_cast<int>(player.ActiveSeason->MaxLeague) + 1));
        SeasonData::TransitionToNewSeason();
        SeasonData::UpdateSeasonInfo();
    } else if (takesPart) {
        BindSeasonCountDown(SeasonEnd(player));
    } else if (isOver) {
        SeasonData::TransitionToNewSeason();
    }
}

void LeagueWidgetUI::SeasonInfo() const {
    if (LHelp::GetTimeLeft(SeasonEnd(*AssignedTo())) <= 0) {
        SeasonData::TransitionToNewSeason();
    }
}

bool LeagueWidgetUI::BindSeasonCountDown(DateTime endTime) {
    SetText(SeasonCountDownText, LHelp::FormatTimeLeft(endTime));
    const bool hasTimeLeft = LHelp::GetTimeLeft(endTime) > 0;
    // The flag admits one ticker, however often redraws come here. It is untouched once time is
    // up.
    if (hasTimeLeft && !std::exchange(tickingSeason, true)) {
        StartRoutine(TickSeason());
    }
    return hasTimeLeft;
}

Routine LeagueWidgetUI::TickSeason() {
    do {
        co_await Seconds(1);
        // The profile can be absent for a while, and is read anew each second, so a changed end
        // time counts.
        co_await Until([] { return Game::gamePlayer != nullptr; });
    } while (BindSeasonCountDown(SeasonEnd(*Game::gamePlayer)));

    // Cleared before the notice, so that a redraw with a new end time can start another ticker.
    tickingSeason = false;
    SeasonData::UpdateSeasonInfo();
    NotifyChange(Game::gamePlayer);
}

void LeagueWidgetUI::Race() {
    // Blocks only until the animation ends. While popups are still awaited, collecting goes on but
    // racing is allowed.
    if (IsCollecting() && RacingBlocked) {
        return;
    }

    // The debug popup comes ahead of the cloud check, and its OnPlay goes straight to StartRace.
    if (const Ref<PopupDebugRace> debug = Singleton<PopupDebugRace>::Instance(); debug && Game::isDebugBuild()) {
        debug->popup.Show();
    } else if (CoreCarSelectionUI::CloudKitLock()) {
        Singleton<MainUI>::DoIfNotNull([](MainUI& lobby) { lobby.OnCloudSaveOff(); });
    } else {
        StartRace();
    }
}

void LeagueWidgetUI::StartRace() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (player && Game::leagueProgress && EnergyConfig::SpendEnergy(*player, true)) {
        LoadingUI::Mode = GameMode::NORMAL;
        LoadDueRace(*player);
    }
}

void LeagueWidgetUI::LoadDueRace(GamePlayer& player) {
    const MetaGame::Zone zone = DueZone(player);
    LoadingUI::LoadLevel(LoadingUI::SceneOf(zone), zone);
}

void LeagueWidgetUI::OnCollectRewards() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    // A second tap stops here, so one race pays out once.
    if (IsCollecting() || !player || !HasFinishedRace(*player)) {
        return;
    }

    // The task comes first, so that the redraws which the grant sets off leave the widget to its animation.
    collecting.Cancel();
    collecting = WatchedTask(Collect(), *this);

    // In one batch, so that no save holds a part of the rewards, or both them and the claim to them.
    NotificationBatch::Run(player, [&] { GrantRewards(player); });
}

void LeagueWidgetUI::GrantRewards(const std::shared_ptr<GamePlayer>& player) const {
    // Taken before the rewards, whose trophies can raise the league.
    const MetaGame::League prevLeague = player->League();
    const std::vector<UniAmount> rewards = Rewards->AssignedTo();

    player->RaceCollection->Reset();
    UniAmount::ExpandAndCollect(rewards);
    // True unless the rewards raised the league: staying in League3 gives true, leaving it upwards
    // false.
    player->NextRace(prevLeague >= player->League());
    player->HasUpdatedOwnData = false;
    NotifyChange(player);
}

Routine LeagueWidgetUI::Collect() {
    // Set before the race button is switched on, so that a tap during the animation does nothing.
    RacingBlocked = true;
    SetActiveIfNeeded(RaceButton, true);
    MainGroup->StartAnimation();
    do {
        // Waits a frame before the first look, so the trigger can take effect.
        co_await NextFrame();
    } while (!MainGroup->IsFinished());

    MainGroup->DisableAnimator();
    ShowCollect(false);
    RacingBlocked = false;

    // Frame by frame, since the task is active only while it is stepped.
    while (MainGroup->HasUIAnims() || PopupSystem::ShowingPopup()) {
        co_await NextFrame();
    }

    // Must precede the notice, since Assign leaves the display alone while IsCollecting holds.
    collecting = {};
    AskForReview(*AssignedTo());
    NotifyChange(Game::gamePlayer);
}

void LeagueWidgetUI::AskForReview(GamePlayer& player) {
    // The flag makes this a single request for each profile.
    if (!player.ShownReviewNotice && player.League() >= Game::settings().RequestReviewLeague && !Device::IsAndroid()) {
        CloudKit::RequestReview(false);
        player.ShownReviewNotice = true;
    }
}

}  // namespace vt
