/*
 * Draws the daily stars card from the first entry of the player's DailyStars list and opens that
 * challenge on a tap. Assign shows exactly one of three states: unstarted without a challenge,
 * ongoing while time is left, finished after that. ShouldBeBadged is static and reads the current
 * player itself, so it can be asked without a card. OnClick hands the challenge to ChallengePageUI
 * through its static Current and then has the page redrawn.
 */
#include "progress/screens/DailyStarsOfferItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/DailyStarsBaseData.h"
#include "progress/DailyStarsConfig.h"
#include "progress/DailyStarsData.h"
#include "progress/screens/ChallengeCardLock.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(DailyStarsOfferItem, MPBehaviour, Button, NoConnection, Lock, Badge, LockIcon, LockBanner, LockText, BGImg,
         Timer, RankBadge, BadgeText, StatusUnstarted, StatusOngoing, StatusFinish);
VT_METHODS(DailyStarsOfferItem, OnClick);

namespace {

using EKey = Localization::EKey;

// Gives null both for an empty list and for a null first entry, so callers have a single case to
// test.
std::shared_ptr<DailyStarsData> FirstChallenge(GamePlayer& player) {
    return player.DailyStars.empty() || !player.DailyStars.front() ? nullptr : player.DailyStars.front()->ToData();
}

}  // namespace

// A player whose highest league is below the unlock league gets no badge, even with rewards
// waiting.
bool DailyStarsOfferItem::ShouldBeBadged() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || player->HighestLeague() < Game::settings().DailyStarsConfig->UnlocksAt) {
        return false;
    }
    const auto challenge = FirstChallenge(*player);
    return challenge && challenge->HasUnclaimedRewards();
}

void DailyStarsOfferItem::Assign(Ref<DailyStarsConfig> config) {
    MPBehaviourOf::Assign(config);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || !config) {
        return;
    }

    const auto challenge = FirstChallenge(*player);
    if (challenge) {
        challenge->SortRecords();
        const DateTime end = challenge->EndTime();
        // Decides the timer and the choice between ongoing and finished together, so the countdown
        // is never shown beside the finished state.
        const bool runs = LHelp::GetTimeLeft(end) > 0;
        SetActiveIfNeeded(Timer, runs);
        if (runs) {
            // Stays empty when no page is open, and the timer is then assigned without an owner.
            Ref<MPBehaviour> page;
            Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& found) { page = &found; });
            Timer->Assign(end, page);
        }
        SetActiveIfNeeded(StatusUnstarted, false);
        SetActiveIfNeeded(StatusOngoing, runs);
        SetActiveIfNeeded(StatusFinish, !runs);

        SetActiveIfNeeded(RankBadge, true);
        // A result of 0 means no race has been finished yet, so the badge shows the empty text
        // rather than a place.
        const auto own = challenge->MyRecord();
        SetText(BadgeText, own && own->Result != 0 ? Format(Game::localization->Get(EKey::RANKBADGE_RANK), own->Place)
                                                   : Game::localization->Get(EKey::RANKBADGE_EMPTY));
        SetActiveIfNeeded(Badge, ShouldBeBadged());
    } else {
        // Everything the branch above may have turned on is turned off here, as the card may have
        // shown a challenge before.
        SetActiveIfNeeded(Timer, false);
        SetActiveIfNeeded(StatusUnstarted, true);
        SetActiveIfNeeded(StatusOngoing, false);
        SetActiveIfNeeded(StatusFinish, false);
        SetActiveIfNeeded(RankBadge, false);
        SetActiveIfNeeded(Badge, false);
    }

    ShowLock(*config);
    // Without a challenge the picture is that of the zone for ID 0.
    BGImg->SetSprite(Game::zoneArt->Get(EnumName(DailyStarsData::GetZone(challenge ? challenge->ID : 0))));
}

void DailyStarsOfferItem::ShowLock(const DailyStarsConfig& config) const {
    ChallengeCardLock{Button, NoConnection, Lock, LockIcon, LockBanner, LockText}.Show(config.UnlocksAt);
}

void DailyStarsOfferItem::OnClick() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return;
    }
    // Brings the list up to date before its first entry is read; front() needs the list to hold at
    // least one.
    DailyStarsConfig::UpdateData(*player);
    // Set before the page is redrawn below, so that the redraw comes after the choice.
    ChallengePageUI::Current = player->DailyStars.front();
    NotifyChange(player);
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        page.ReAssign();
        page.ScrollToTop();
    });
}

}  // namespace vt
