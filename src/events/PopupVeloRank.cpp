/*
 * Shows a ranking week as a list of days with the player's points, and refreshes it from the
 * server. Each row works out its own day's score and lock state when it is assigned, and the popup
 * then adds the rows' scores up. GetServerState draws the profile's own copy first, uploads it and
 * waits for the reply. Choosing an open day records it in CurrentDay, which the day's popup later
 * uses for its track seed.
 */
#include "events/PopupVeloRank.h"

#include "events/PopupVeloRankStage.h"
#include "events/VeloRankState.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(VeloRankStageItem, MPBehaviour, Title, TypeIcon, BG, Score, Countdown, Badge, Lock, CarTypes);
VT_METHODS(VeloRankStageItem, OnClick);
VT_CLASS(PopupVeloRank, MPBehaviour, singleton, popup, Scroll, TotalScore);
VT_METHODS(PopupVeloRank, OnClose);
VT_CLASS(PopupVeloRankRules, MPBehaviour, singleton, popup);
VT_METHODS(PopupVeloRankRules, OnClose);

void VeloRankStageItem::Assign(std::shared_ptr<VeloRankDay> day) {
    MPBehaviourOf::Assign(day);
    // Idx counts from 0, so day 0 is titled as stage 1.
    SetText(Title, Format(Game::localization->Get(Localization::EKey::CHALLENGESTAGE), day->Idx + 1));
    TypeIcon->SetSprite(CarTypes->Get(EnumName(day->Race.CarLimit)));
    BG->SetSprite(Game::zoneArt->Get(EnumName(day->Race.Zone)));

    day->GetRecords();
    const auto own = day->GetMyRecord();
    // No record counts as 0 points. The value is kept in the row because PopupVeloRank::Assign
    // sums it.
    ScoreAmount = own ? own->GetScore() : 0;
    SetText(Score, std::to_string(ScoreAmount));

    const auto week = day->State.lock();
    const DateTime opens = week ? week->GetDayIdxUnlockTime(day->Idx) : DateTime();
    const bool isLocked = LHelp::GetTimeLeft(opens) > 0;
    SetActiveIfNeeded(Lock, isLocked);
    SetActiveIfNeeded(Countdown, isLocked);
    if (isLocked) {
        SetActiveIfNeeded(Badge, false);
        Countdown->Assign(opens, this);
    } else {
        // The badge marks an open day without points; on a locked day it is hidden above.
        SetActiveIfNeeded(Badge, ScoreAmount <= 0);
    }
}

void VeloRankStageItem::OnClick() {
    // The lock's visibility, as last drawn by Assign, decides whether the day can be opened.
    if (Lock->IsActive()) {
        ToastSystem::Show(Localization::EKey::LOCKED);
        return;
    }
    PopupVeloRank::CurrentDay = AssignedTo()->Idx;
    ShowPopup<PopupVeloRankStage>(AssignedTo());
}

void PopupVeloRank::Assign(std::shared_ptr<VeloRankState> state) {
    MPBehaviourOf::Assign(state);
    popup.ShowDelegate = [this] { Scroll->SetVerticalPosition(1); };
    // Assigning an empty list on hiding gives up the rows; the next Assign fills them again.
    popup.HideDelegate = [this] { AssignSubArray(std::vector<std::shared_ptr<VeloRankDay>>(), Items); };

    // Must come before the sum, since each row sets its ScoreAmount while being assigned.
    AssignSubArray(state->GetDays(), Items);
    int32_t total = 0;
    for (const Ref<VeloRankStageItem>& item : Items) {
        total += item->ScoreAmount;
    }
    SetText(TotalScore, std::to_string(total));
}

// Updating links the routine to the upload's callback: it is raised here, lowered by the reply,
// and polled once a frame in between.
Routine PopupVeloRank::GetServerState() {
    co_await NextFrame();
    Updating = true;

    GamePlayer& player = *Game::gamePlayer;
    // front() below needs an element, so an empty profile first gets a week for the player's tier.
    if (player.VeloRanks.empty()) {
        player.VeloRanks.push_back(std::make_shared<VeloRankState>(player.VeloRankTier));
    }
    const auto week = player.VeloRanks.front()->ToData();
    // Gives the player something to see while the request is under way.
    Assign(week);
    NotifyChange(Game::gamePlayer);

    // The popup may be destroyed before the reply arrives, so it is held by a Ref that is tested.
    // The profile is updated and saved either way.
    week->Upload(VeloRankState::kNoDay, {}, [self = Ref<PopupVeloRank>(this)](std::shared_ptr<VeloRankState> reply) {
        Game::gamePlayer->VeloRanks = {reply};
        reply->Save();
        if (self) {
            self->Updating = false;
        }
    });
    while (Updating) {
        co_await NextFrame();
    }
    ReAssign();
}

void PopupVeloRank::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupVeloRankRules::OnClose() {
    popup.popupSystem->HideAllPopups();
}

// The value itself is unused; initializing it is what makes the RestoreAtEnd call run at program
// start.
const bool PopupVeloRank::forgotten = Engine::RestoreAtEnd(CurrentDay);

}  // namespace vt
