/*
 * Draws the offer card of the time-trial rooms and handles its taps. Assign first brings the
 * tickets up to date, then shows either the unstarted state or the player's room, and finally the
 * lock. A tap opens the current room or pays for a new entry, which goes into the player's
 * SpeedHunters list and ChallengePageUI::Current; the redrawn page then takes over, and the room
 * header does the talking to the server. The first entry of SpeedHunters decides which of the two
 * states applies.
 */
#include "events/rooms/SpeedHunterOfferItem.h"

#include "events/SpeedHunterConfig.h"
#include "events/SpeedHunterData.h"
#include "framework/activitylog/CJLHHelper.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/screens/ChallengeCardLock.h"
#include "shop/offers/PopupRechargeCard.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(SpeedHunterOfferItem, MPBehaviour, Button, NoConnection, Lock, LockIcon, LockBanner, LockText, Badge, Timer,
         RankBadge, RankText, StatusUnstarted, StatusOngoing, StatusFinish);
VT_METHODS(SpeedHunterOfferItem, OnClick, Join, View, ConnectionNotReady);

namespace {

using EKey = Localization::EKey;

/// The activity log's letter for joining a challenge.
constexpr char kJoinedChallenge = 'J';

void RedrawPageFromTop() {
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        page.ReAssign();
        page.ScrollToTop();
    });
}

}  // namespace

bool SpeedHunterOfferItem::IsActive() {
    return Game::gamePlayer && !Game::gamePlayer->SpeedHunters.empty() && Game::gamePlayer->SpeedHunters.front();
}

void SpeedHunterOfferItem::Assign(Ref<SpeedHunterConfig> config) {
    MPBehaviourOf::Assign(config);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || !config) {
        return;
    }
    // When the tickets changed, the profile is announced as changed and the card is drawn from the
    // start. This comes back into Assign, so it ends only once UpdateTickets reports no further
    // change.
    if (config->UpdateTickets(*player)) {
        NotifyChange(player);
        ReAssign();
        return;
    }

    if (IsActive()) {
        ShowRoom();
    } else {
        SetActiveIfNeeded(StatusUnstarted, true);
        SetActiveIfNeeded(StatusOngoing, false);
        SetActiveIfNeeded(StatusFinish, false);
        SetActiveIfNeeded(Badge, false);
        SetActiveIfNeeded(Timer, false);
        SetActiveIfNeeded(RankBadge, false);
    }
    ShowLock(*config);
}

void SpeedHunterOfferItem::ShowRoom() {
    const std::shared_ptr<SpeedHunterData> room = Game::gamePlayer->SpeedHunters.front()->ToData();
    // Sorted first because the own place is read for the rank badge below.
    room->SortRecords();

    const DateTime end = DateTime::FromBinary(room->EndTime);
    // Only the clock counts here, so the card reads as over as soon as the time is up, while the
    // room header still waits for the Finished flag. A room without an ID is shown as ongoing,
    // whatever its end time holds.
    const bool isOver = !room->ID.empty() && LHelp::GetTimeLeft(end) <= 0;
    SetActiveIfNeeded(StatusUnstarted, false);
    SetActiveIfNeeded(StatusOngoing, !isOver);
    SetActiveIfNeeded(StatusFinish, isOver);
    SetActiveIfNeeded(Badge, isOver);
    // A room that is still being joined has no end yet.
    const bool counts = !isOver && !room->ID.empty();
    SetActiveIfNeeded(Timer, counts);
    if (counts) {
        Ref<MPBehaviour> page;
        Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& found) { page = &found; });
        Timer->Assign(end, page);
    }

    const auto own = room->MyRecord();
    // The place is shown only after the player has raced; until then the badge carries the text
    // for no rank.
    SetText(RankText, own && own->Raced() ? Format(Game::localization->Get(EKey::RANKBADGE_RANK), own->Place)
                                          : Game::localization->Get(EKey::RANKBADGE_EMPTY));
    SetActiveIfNeeded(RankBadge, true);
}

void SpeedHunterOfferItem::ShowLock(const SpeedHunterConfig& config) const {
    ChallengeCardLock{Button, NoConnection, Lock, LockIcon, LockBanner, LockText}.Show(config.UnlocksAt);
}

void SpeedHunterOfferItem::OnClick() {
    // While the no-connection sign shows, a tap neither joins nor opens a room.
    if (NoConnection && NoConnection->IsActive()) {
        return;
    }
    // Join replaces the whole list of rooms, so this check is what keeps a room the player already
    // has.
    if (IsActive()) {
        View();
    } else {
        Join();
    }
}

void SpeedHunterOfferItem::Join() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const Ref<SpeedHunterConfig> config = AssignedTo();
    if (!player || !config) {
        return;
    }
    // A trial run that only tests whether the cost can be paid. When it can't, open popups are
    // closed, the recharge popup comes up and nothing has been spent.
    if (!config->EntryCost.Spend(/*apply=*/false)) {
        PopupSystem::HideAll();
        PopupRechargeCard::Open({ERechargeType::SpeedHunter, RewardedAdsManager::RewardType::RechargeCurrency});
        return;
    }

    config->EntryCost.Spend(/*apply=*/true);
    // The entry gets no ID here. The header takes an empty ID for a room still being joined, sends
    // it to the server, and replaces the entry with the room that comes back.
    const auto entry = std::make_shared<SpeedHunterBaseData>();
    entry->IsDebug = Game::isDebugBuild();
    player->SpeedHunters = {entry};
    // Profile and page point to the same entry, so the page opens the room at once, before the
    // server has answered.
    ChallengePageUI::Current = entry;

    CJLHHelper::Log(*player, kJoinedChallenge);
    NotifyChange(player);
    RedrawPageFromTop();
}

void SpeedHunterOfferItem::View() {
    if (!IsActive()) {
        return;
    }
    ChallengePageUI::Current = Game::gamePlayer->SpeedHunters.front();
    RedrawPageFromTop();
}

void SpeedHunterOfferItem::ConnectionNotReady() {
    Singleton<MainUI>::DoIfNotNull([](MainUI& lobby) { lobby.OnCloudSaveOff(); });
}

}  // namespace vt
