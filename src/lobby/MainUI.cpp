/*
 * Redraws the lobby's main page from the profile and keeps the profile's timed features going.
 * Assign draws the plate, league header and badges, then lets UpdateFeatures refresh the features,
 * which may notify the profile in turn. Between redraws, OnFrame presents queued special rewards
 * one by one, while Tick rebinds the side bars about once a second and retries a league header
 * held back by a trophy animation. While the league widget is collecting, Assign passes the player
 * to its base and leaves the page as it is.
 */
#include "lobby/MainUI.h"

#include "events/ActivityRewardsState.h"
#include "events/MilestoneConfig.h"
#include "events/TrophyHuntButton.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/NotificationBatch.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "framework/popups/PopupSpecialReward.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/SpecialEffect.h"
#include "garage/EffectItem.h"
#include "lobby/NamePlate.h"
#include "lobby/TutorialHelper.h"
#include "lobby/effects/MaskedColorEffect.h"
#include "lobby/league/LeagueWidgetUI.h"
#include "lobby/navigation/SpecialListItem.h"
#include "lobby/toolkit/ColorSet.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/UIAnim.h"
#include "lobby/toolkit/UIHighlightable.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/ScheduleConfig.h"
#include "progress/TaskSettings.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/IdleConfig.h"
#include "shop/PiggyBankSettings.h"

namespace vt {
namespace {

constexpr float kRewardIntervalSeconds = 0.1f;

/// Lets the magnet run for as long as a day pass pays for it.
void ExtendPassMagnet(GamePlayer& player) {
    // Takes the first active record whose config includes a magnet; a record without a config is
    // passed over.
    const auto pass = std::ranges::find_if(player.DealCards, [](const std::shared_ptr<DealCardData>& record) {
        return record->GetConfig() && record->GetConfig()->Magnet && record->IsActive();
    });
    if (pass == player.DealCards.end()) {
        return;
    }

    // With a Count of 3 the magnet ends three days after the next claim time. A negative Count
    // adds nothing.
    const DateTime end = (*pass)->NextClaimTime().AddDays(std::max((*pass)->Count, 0));
    // Only ever lengthens the effect, so a magnet that already runs longer keeps its end.
    if (end > player.GetSpecialEffectEnd(SpecialEffect::Type::MAGNET)) {
        player.SetSpecialEffectSpecificEnd(SpecialEffect::Type::MAGNET, end, true);
    }
}

/// The next launch must know this before it has a profile.
void RememberWhetherAdsAreNeeded() {
    const std::shared_ptr<LowImportantData> local = Game::lowImportantData;
    // Saves only when the answer differs from the stored one, as this runs on each full redraw.
    if (const bool needed = !DealCardData::HasAdSkip(); local && local->InitAds != needed) {
        local->InitAds = needed;
        local->Save();
    }
}

}  // namespace

VT_CLASS(MainUI, MPBehaviour, singleton, GameTemplate, TrophyHuntButton, ProgressChanger, ProgresChangerText,
         PlayerNameParent, leagueWidget, TrophyCountText, ThrophyTarget, PlateBadge, PlateBadgeText, LeagueIcon,
         LeagueNumber, LeagueGroupSprites, LeagueBannerColors, LeagueBG, LeagueFill, LeagueProgressionSlider,
         LeagueProgressionTextEffect, MilestoneHighlight, LeagueColors, CloudSaveStates, LeagueListBadge,
         LeagueListBadgeText, SpecialBarLeft, SpecialBarRight);
VT_METHODS(MainUI, OnCloudSaveOff, OnCloudSaveProcessing, OnCloudSaveSaved, OnSettings, OnZone, ChangeName, OnIdle,
           OnTrophies, OnInbox, GrowthFund, PiggyBank, GotoBigEvent, GotoSpeedStakeEvent, FirstWeekQuests, PlusProgress,
           MinusProgress, PlusRace, MinusRace, RecorderRace);

void MainUI::OnWake() {
    MPBehaviour::OnWake();
    if (!Singleton<Game>::Instance()) {
        Instantiate(GameTemplate);
    }
}

void MainUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (leagueWidget->IsCollecting()) {
        return;
    }

    ShowDebugProgress(*player);
    ShowPlate(*player);
    ShowLeague(*player);
    leagueWidget->Assign(player);
    TrophyHuntButton->Assign(player);
    ShowMilestoneBadge();
    NotificationBatch::Run(player, [&] { UpdateFeatures(player); });

    // Redraws are frequent, but only the first one to get here starts the loop; a second loop
    // would double the work of each tick.
    if (!std::exchange(ticking, true)) {
        StartRoutine(Tick());
    }
    HSnapSwiping::DoOnMain(&HSnapSwiping::ResolveLocking);
    ExtendPassMagnet(*player);
    RememberWhetherAdsAreNeeded();
}

void MainUI::ShowDebugProgress(GamePlayer& player) const {
    SetActiveIfNeeded(ProgressChanger, Game::isDebugBuild());
    if (Game::isDebugBuild()) {
        SetText(ProgresChangerText,
                Format("{0}/{1}", player.Race(), Game::leagueProgress->GetRacesInLeague(player.League())));
    }
}

void MainUI::ShowPlate(const GamePlayer& player) {
    NamePlate::SpawnInto(this, *this, PlayerNameParent, {.plateName = player.Plate, .text = player.Name});

    const bool lacksName = !player.CloudKitID.empty() && !player.IsUniqueName;
    SetActiveIfNeeded(PlateBadge, !player.ToUnlockPlates.empty() || lacksName);
    // The badge may be there for the missing name alone, which counts as 1: no plates and no
    // unique name show "1", three plates show "3".
    SetText(PlateBadgeText, std::to_string(std::max<size_t>(player.ToUnlockPlates.size(), 1)));
}

void MainUI::ShowLeague(GamePlayer& player) {
    // While trophies are animated the header keeps its old figures. The flag tells Tick to try
    // again.
    leagueIsHeld = UIAnim::IsBlocking(UIAnim::BlockingType::Trophy);
    if (leagueIsHeld) {
        return;
    }

    const MetaGame::League league = player.League();
    const std::shared_ptr<LeagueProgressSet> set = Game::leagueProgress->GetSet(league);
    // Leagues count from 0 in the enum and from 1 on the page.
    SetText(LeagueNumber, std::to_string(static_cast<int>(league) + 1));
    LeagueIcon->SetSprite(Game::leagueArt->Get(EnumName(league)));
    LeagueBG->SetSprite(LeagueGroupSprites->Get(set->Group));
    LeagueFill->SetColor(LeagueBannerColors->Get(set->Group));

    const int32_t next = player.GetNextLeagueTrophies();
    // Without a next league only the player's own trophies are shown: "850/1000" against "5200".
    SetText(TrophyCountText, next > 0 ? Format("{0}/{1}", player.Trophies, next) : std::to_string(player.Trophies));
    LeagueProgressionSlider->SetMin(static_cast<float>(set->TrophyReq));
    // Without a next league both ends of the slider are the league's own requirement. Both ends
    // are set before the value, so that it meets the new league's range.
    LeagueProgressionSlider->SetMax(static_cast<float>(next > 0 ? next : set->TrophyReq));
    LeagueProgressionSlider->SetValue(static_cast<float>(player.Trophies));
    LeagueProgressionTextEffect->Ping();
}

void MainUI::ShowMilestoneBadge() const {
    const auto waiting = std::ranges::count_if(Game::settings().Milestones->Steps, &MilestoneStep::IsWaiting);
    SetActiveIfNeeded(LeagueListBadge, waiting > 0);
    SetText(LeagueListBadgeText, std::to_string(waiting));
    MilestoneHighlight->SetEnabled(waiting > 0);
}

void MainUI::UpdateFeatures(const std::shared_ptr<GamePlayer>& player) {
    const bool startedActivity = ActivityRewardsState::UpdateAll(player);
    // Its result can be dropped, because it notifies the profile itself when effects have run out.
    SpecialOfferBinding(player);

    const bool idleChanged = Game::settings().IdleConfig->UpdateIdle(*player);
    const bool scheduleChanged = Game::settings().ScheduleConfig->UpdateAll(player);
    // The three results are gathered first, since calls joined by || would stop at the first true
    // one and skip the remaining updates. One notice then covers them all.
    if (startedActivity || idleChanged || scheduleChanged) {
        NotifyChange(player);
    }

    Game::settings().PiggyBankSettings->UpdateAll(*player);
    // SpecialOfferBinding has bound the bars already, but before the idle, schedule and piggy bank
    // updates, whose results this second pass picks up.
    BindSideBars();
    TaskSettings::UpdateAll(player);
}

bool MainUI::SpecialOfferBinding(const std::shared_ptr<GamePlayer>& player) {
    if (!player) {
        return false;
    }

    // An effect with exactly no time left counts as expired. Erasing comes before the notice, so
    // that a redraw it causes does not find the same effects expired again.
    const size_t expired = std::erase_if(player->CurrentEffects, [](const std::shared_ptr<SpecialEffect>& effect) {
        return LHelp::GetTimeLeft(DateTime::FromBinary(effect->end)) <= 0;
    });
    if (expired > 0) {
        NotifyChange(player);
    }

    AssignSubArray(player->CurrentEffects, effectItems);
    BindSideBars();
    return expired > 0;
}

bool MainUI::HasBadges() const {
    // Reads the badge as ShowMilestoneBadge last left it, so the milestones are as fresh as the
    // last full redraw. A side bar item that is not shown does not count, even with a badge.
    return LeagueListBadge->IsActive() || TrophyHuntButton->IsClaiming() ||
           std::ranges::any_of(specialItems, [](const Ref<SpecialListItem>& item) {
               return item->AssignedTo()->IsShown() && item->AssignedTo()->Badge;
           });
}

void MainUI::OnFrame() {
    if (RewardTimer < kRewardIntervalSeconds) {
        RewardTimer += Time::Delta();
    } else {
        RewardTimer = 0;
        ShowNextSpecialReward();
    }

    if (const std::span<const Touch> touches = Input::Touches(); !touches.empty() && touches.front().IsLifted()) {
        TutorialHelper::Apply();
    }
}

void MainUI::ShowNextSpecialReward() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // A reward stays in the queue while another popup is open or the reward popup does not exist
    // yet; the next look comes after the usual interval.
    if (!player || player->UnprocessedRewards.empty() || PopupSystem::ShowingPopup() ||
        !Singleton<PopupSpecialReward>::Instance()) {
        return;
    }

    // Copied out, because the erase below would leave a reference to the front pointing at the
    // wrong reward.
    const UniAmount reward = player->UnprocessedRewards.front();
    player->UnprocessedRewards.erase(player->UnprocessedRewards.begin());
    ShowPopup<PopupSpecialReward>(reward);
    NotifyChange(player);
}

void MainUI::DelayReward(float time) {
    // A delay of 2 sets the timer to -2.1, so the next look comes about 2.2 seconds later. The
    // minimum lets a longer hold stand when a shorter one follows.
    RewardTimer = std::min(RewardTimer, -kRewardIntervalSeconds - time);
}

Routine MainUI::Tick() {
    while (ticking) {
        co_await Seconds(1);
        // An exception that left the routine would end the loop, and with it the retries of the
        // league header below.
        try {
            BindSideBars();
        } catch (const std::exception& error) {
            Console::Error("BindSideBars 发生异常：{}", error.what());
        }

        // A hold that runs out, because no trophies flew, tells nobody.
        if (leagueIsHeld) {
            // ShowLeague sets the flag anew, so this repeats about once a second until the
            // trophies no longer block the header.
            ShowLeague(*AssignedTo());
        }
    }
}

// A later lobby in the same engine still finds the last cloud state; it goes back to Off only when
// the engine ends.
const bool MainUI::forgotten = Engine::RestoreAtEnd(cloudState);

}  // namespace vt
