/*
 * Shows one stage of the big event and offers either its waiting payout or a race. Assign chooses
 * between the two and fills only the half that is visible. OnCollect settles the payout on the
 * stage and then tells the profile's listeners, while OnRace hands the stage to the loading
 * screen.
 */
#include "events/bigevent/PopupBigEventStage.h"

#include "events/BEStageData.h"
#include "events/BigEventConfig.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(PopupBigEventStage, MPBehaviour, singleton, popup, Title, Description, RaceButton, CollectButton, Payout, Best,
         BestCount);
VT_METHODS(PopupBigEventStage, OnCollect, OnRace, OnClose);

namespace {

using enum Localization::EKey;

constexpr const char* kDeadlineScene = "Deadline/ZoneDeadline";

UniAmount Tokens(int32_t count) {
    return UniAmount::Currency(UniIDs::Event1, count);
}

}  // namespace

void PopupBigEventStage::Assign(std::shared_ptr<BEStageData> stage) {
    MPBehaviourOf::Assign(stage);
    if (!stage || !stage->ReferenceStage) {
        return;
    }
    const BEStage& reference = *stage->ReferenceStage;

    SetText(Title, Format(Game::localization->Get(CHALLENGESTAGE), stage->Idx + 1));
    SetText(Description, Format(Game::localization->Get(BIGEVENTSTAGEDESC), Tokens(reference.MaxCount).ToString(),
                                LHelp::FormatRaceTime(reference.TimeLimit)));

    // A waiting payout takes the place of the race, so a player collects before running the stage
    // again. Without one, the best run is shown: 30 collected of 50 reads "30/50".
    const bool waits = stage->HasPayout();
    reward = Tokens(waits ? stage->Payout() : stage->Collected);
    SetActiveIfNeeded(CollectButton, waits);
    SetActiveIfNeeded(Payout->GetNode(), waits);
    SetActiveIfNeeded(RaceButton, !waits);
    SetActiveIfNeeded(Best->GetNode(), !waits);
    if (waits) {
        Payout->Assign(reward);
    } else {
        Best->Assign(reward);
        SetText(BestCount, fmt::format("{}/{}", stage->Collected, reference.MaxCount));
    }
}

void PopupBigEventStage::OnCollect() {
    const std::shared_ptr<BEStageData> stage = AssignedTo();
    if (!stage || !stage->HasPayout()) {
        return;
    }
    // Computed from the stage at the moment of the tap, not read from `reward`. It comes before
    // Claimed is raised, so that raising it cannot alter the amount being paid.
    const UniAmount payout = Tokens(stage->Payout());
    stage->Claimed = stage->Collected;
    popup.popupSystem->HideAllPopups();
    UniAmount::ExpandAndCollect({payout});
    // Comes last, so that whatever redraws sees both the claimed stage and the new tokens.
    NotifyChange(Game::gamePlayer);
}

void PopupBigEventStage::OnRace() {
    const std::shared_ptr<BEStageData> stage = AssignedTo();
    if (!stage || !stage->ReferenceStage) {
        return;
    }
    // Mode and Context are shared statics of LoadingUI, so they are set before the load begins.
    LoadingUI::Mode = GameMode::DEADLINE;
    LoadingUI::Context = stage;
    LoadingUI::LoadLevel(kDeadlineScene, MetaGame::Zone::ZoneDeadline);
}

void PopupBigEventStage::OnClose() {
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt
