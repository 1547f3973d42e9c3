/*
 * Draws the rows of the weekly standings from records that have already been scored, placed and
 * given their rewards. A section hands its list to its rows, and a row is bound again at each
 * redraw, so whatever depends on the former record has to be replaced or hidden.
 */
#include "events/VeloRankRecordItem.h"

#include "events/BoardRow.h"
#include "events/SocialPageUI.h"
#include "events/VeloRankState.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
VT_CLASS(VeloRankRecordItem, MPBehaviour, Number, NumberBG, BG, PlateParent, ScoreNumber, RewardsBG, Rewards,
         RewardsCover, YouMarker, TimeGroup, TimeText, BGs, NumberBGs, NumberBGColors, RewardBGs);
VT_CLASS(VeloRankRecordSection, MPBehaviour, Offset);

void VeloRankRecordItem::Assign(std::shared_ptr<VeloRankRecord> record) {
    MPBehaviourOf::Assign(record);
    ShowBoardPlace(*this, record->Place);

    // A seat that nobody has taken has an empty name. A row that showed a member before then has
    // to drop the old plate.
    if (!record->Name.empty()) {
        // The page outlives its rows' redraws, so the plate is spawned there when it exists.
        Component* controller = this;
        Singleton<SocialPageUI>::DoIfNotNull([&](SocialPageUI& page) { controller = &page; });
        NamePlate::SpawnInto(
            this, *controller, PlateParent,
            {.plateName = record->Plate, .userID = record->UserID, .text = record->Name, .onlyWhenVisible = true});
    } else if (plate) {
        // The field is emptied before the node is destroyed, so GetPlate no longer hands out a
        // plate that is going away.
        Destroy(std::exchange(plate, nullptr)->GetNode());
    }

    SetActiveIfNeeded(YouMarker, Game::gamePlayer && record->UserID == Game::gamePlayer->CloudKitID);
    Rewards->Assign(record->Rewards.Items);
    SetText(ScoreNumber, std::to_string(record->Score));
    SetActiveIfNeeded(RewardsCover, record->Score <= 0);
    SetActiveIfNeeded(TimeGroup, record->ShowTotalTime);
    if (record->ShowTotalTime) {
        // A day without a result may carry a time below zero, and so may the sum; it is shown as
        // zero.
        SetText(TimeText, LHelp::FormatRaceTime(std::max(record->TotalTime, 0.0f)));
    }
}

void VeloRankRecordSection::Assign(std::vector<std::shared_ptr<VeloRankRecord>> records) {
    MPBehaviourOf::Assign(records);
    AssignSubArray(records, Items, Offset);
}

}  // namespace vt
