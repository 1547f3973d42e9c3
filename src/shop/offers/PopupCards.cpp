/*
 * Fills the pass rows from the player's records, tells whether one has something to claim, and
 * claims them together. Each row brings its own settings, whose name finds the record. While the
 * popup has no player, claims are looked up in the records directly; once it has one, the drawn
 * rows answer.
 */
#include "shop/offers/PopupCards.h"

#include <ranges>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSwitches.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/date/DateTime.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/ScrollArea.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/offers/DealCardUI.h"

namespace vt {

VT_CLASS(PopupCards, MPBehaviour, singleton, popup, Scroll, Debugs, Cards);
VT_METHODS(PopupCards, OnCollectAll, DebugPlus, DebugMinus);

void PopupCards::OpenPopup() {
    if (Game::gamePlayer) {
        ShowPopup<PopupCards>(Game::gamePlayer);
    }
}

void PopupCards::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (!player) {
        return;
    }

    SetActiveIfNeeded(Debugs, Game::isDebugBuild());
    // Both delegates are set on each Assign. Hiding drops the assignment, after which ShowsClaim
    // goes by the records.
    popup.ShowDelegate = [this] { Scroll->SetVerticalPosition(1); };
    popup.HideDelegate = [this] { CleanAssignment(); };
    for (const Ref<DealCardUI>& row : Cards) {
        row->Assign(DealCardData::Get(player.get(), row->DealCardConfig->Name()));
    }
}

bool PopupCards::ShowsClaim() const {
    if (!IsAssigned()) {
        const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
        return player && std::ranges::any_of(Game::settings().DealCardConfigs, [&](const auto& config) {
                   return DealCardData::Get(player.get(), config->Name())->CanClaim();
               });
    }
    // The row must be active too: a hidden row is not redrawn, and its claim button may still be
    // on from before.
    return std::ranges::any_of(
        Cards, [](const Ref<DealCardUI>& row) { return row->GetNode().IsActive() && row->ClaimButton->IsActive(); });
}

void PopupCards::OnCollectAll() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!RemoteSwitches::CollectAll || !player) {
        return;
    }

    std::vector<UniAmount> rewards;
    for (const Ref<DealCardUI>& row : Cards) {
        if (const std::shared_ptr<DealCardData> record = row->AssignedTo(); record && record->CanClaim()) {
            // GetAndClaim marks the pass as claimed and returns its rewards, so the rewards of all
            // rows are collected in one go below.
            std::ranges::move(record->GetAndClaim(), std::back_inserter(rewards));
        }
    }
    UniAmount::CollectAll(rewards);

    // Redrawn after the claims, so that the rows show the new state.
    ReAssign();
    player->AddActionCounter(1);
    NotifyChange(player);
}

// Shifts the stored claim times in debug builds: with -1 day, a claim made on the 10th reads as
// made on the 9th. A Last of 0 means never claimed and stays 0, as shifting it would make up a
// claim.
void PopupCards::MoveClaims(double days) const {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!Game::isDebugBuild() || !player) {
        return;
    }
    for (const Ref<DealCardConfig>& config : Game::settings().DealCardConfigs) {
        if (const std::shared_ptr<DealCardData> record = DealCardData::Get(player.get(), config->Name());
            record->Last) {
            record->Last = DateTime::FromBinary(record->Last).AddDays(days).ToBinary();
        }
    }
    NotifyChange(player);
}

}  // namespace vt
