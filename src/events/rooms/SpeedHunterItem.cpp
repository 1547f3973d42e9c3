/*
 * Draws one seat of the standings from a record, which is either a member's or a placeholder with
 * nothing but a place. Assign sets the place and its reward first, then the name plate, the times
 * and the car. The plate is a spawned object that outlives a single Assign, so it is kept,
 * replaced or destroyed depending on whose record comes next. The header must have set
 * ReferenceResult on the record beforehand.
 */
#include "events/rooms/SpeedHunterItem.h"

#include "events/BoardRow.h"
#include "events/SpeedHunterConfig.h"
#include "events/SpeedHunterData.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniCardItem.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(SpeedHunterItem, MPBehaviour, BG, NumberBG, Number, YouMarker, Rewards, RewardsBG, NamePlateParent,
         TimeDifferenceGroup, TimeDifference, Time, Car, BGs, NumberBGs, NumberBGColors, RewardBGs);

void SpeedHunterItem::Assign(std::shared_ptr<SpeedHunterRecord> record) {
    MPBehaviourOf::Assign(record);
    if (!record || !Game::gamePlayer) {
        return;
    }

    // A place of 0 or less comes from a record that was never ranked; it is drawn as the first.
    const int32_t index = std::max(record->Place - 1, 0);
    // The index counts from 0 for the reward list, while the place is passed on unchanged: place 3
    // gives index 2, and place 0 gives index 0.
    ShowPlace(index, record->Place);
    ShowPlate(*record);
    ShowTimes(*record);
    SetActiveIfNeeded(YouMarker, record->UserID == Game::gamePlayer->CloudKitID);

    const bool hasCar = !record->Car.empty() && record->Car.front();
    SetActiveIfNeeded(Car, hasCar);
    if (hasCar) {
        Car->Assign(record->Car.front());
    }
}

void SpeedHunterItem::ShowPlace(int32_t index, int32_t place) const {
    ShowBoardPlace(*this, place);
    const auto& rewards = Game::settings().SpeedHunterConfig->Rewards;
    // Without configured rewards an empty list is assigned, rather than looking up an entry in an
    // empty table.
    AssignSubArrayStatic(rewards.empty() ? std::vector<UniAmount>() : NearestAt(rewards, index).Items, Rewards,
                         /*ignoreOverflow=*/true);
}

void SpeedHunterItem::ShowPlate(const SpeedHunterRecord& record) {
    // The seat is drawn again every few seconds, so a plate that already belongs to this user
    // stays. It is destroyed when the seat has become empty or has passed to another user.
    if (plate && (record.Name.empty() || plate->ReportUserID() != record.UserID)) {
        Destroy(plate->GetNode());
        plate = {};
    }
    if (record.Name.empty()) {
        return;
    }

    // The page hosts the plate when there is one, otherwise this item does.
    Component* host = this;
    Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& page) { host = &page; });
    NamePlate::SpawnInto(this, *host, NamePlateParent,
                         {.plateName = record.Plate,
                          .userID = record.UserID,
                          .text = record.Name,
                          .onlyWhenVisible = true,
                          .wordFilter = true,
                          .ignoreExpiration = false});
}

void SpeedHunterItem::ShowTimes(const SpeedHunterRecord& record) const {
    RaceTimes{Time->GetNode(), Time, TimeDifferenceGroup, TimeDifference}.Show(record.Raced(), record.Result,
                                                                               record.ReferenceResult);
}

}  // namespace vt
