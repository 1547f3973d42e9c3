/*
 * Draws one participant's row from a DailyStarsRecord. Assign takes the challenge from the open
 * ChallengePageUI, since the star count depends on it, and hands the place and times to ShowPlace
 * and ShowTimes. A row can be assigned again with another record, so parts the new record lacks
 * are hidden, cleared or destroyed.
 */
#include "progress/screens/DailyStarsItemUI.h"

#include "events/BoardRow.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniCardItem.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "platform/core/math/Color.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/DailyStarsData.h"
#include "progress/screens/DailyStarsHeaderItem.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(DailyStarsItemUI, MPBehaviour, Stars, NamePlateParent, BG, NumberBG, Number, TimeGroup, Time,
         TimeDifferenceGroup, TimeDifference, Car, YouMarker, BGs, NumberBGs, NumberBGColors);

void DailyStarsItemUI::Assign(std::shared_ptr<DailyStarsRecord> record) {
    MPBehaviourOf::Assign(record);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!record || !player) {
        return;
    }

    std::shared_ptr<DailyStarsData> challenge;
    // The page owns the spawned plate when there is one; otherwise the row itself does.
    Component* owner = this;
    Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& page) {
        challenge = page.DailyStarsHeaderItem->AssignedTo();
        owner = &page;
    });

    ShowPlace(record->Place);
    if (!record->Name.empty()) {
        NamePlate::SpawnInto(this, *owner, NamePlateParent,
                             {.plateName = record->Plate, .userID = record->UserID, .text = record->Name});
    } else if (plate) {
        // A record without a name must not keep the plate of the one drawn before it.
        Destroy(plate->GetNode());
        plate = {};
    }
    ShowTimes(*record);
    SetActiveIfNeeded(YouMarker, record->UserID == player->CloudKitID);

    // The list may be empty or start with a null car; both count as having none.
    const bool hasCar = !record->Car.empty() && record->Car.front();
    if (Car) {
        SetActiveIfNeeded(Car, hasCar);
        if (hasCar) {
            Car->Assign(record->Car.front());
        }
    }

    // Without an open page there is no challenge to measure against, and no star is lit. With 2
    // stars, the images at 0 and 1 are shown and the rest hidden.
    const int32_t stars = challenge ? record->GetStars(*challenge) : 0;
    for (int32_t i = 0; i < std::ssize(Stars); ++i) {
        SetActiveIfNeeded(Stars[i], i < stars);
    }
}

void DailyStarsItemUI::ShowPlace(int32_t place) const {
    // Places count from 1 and the lists from 0; a place of 0 or less is drawn with the first
    // colours.
    const int32_t index = std::max(place - 1, 0);
    if (!BGs.empty()) {
        BG->SetColor(BGs[index % BGs.size()]);
    }
    if (index < std::ssize(NumberBGs)) {
        NumberBG->SetSprite(NumberBGs[index]);
        // White clears a tint left by an earlier record with a lower place.
        NumberBG->SetColor(kWhite);
    } else {
        // Places beyond the sprites get a plain tinted background. With 3 sprites and 2 colours,
        // place 4 has index 3, so no sprite, and takes colour 3 % 2 = 1.
        NumberBG->SetSprite({});
        if (!NumberBGColors.empty()) {
            NumberBG->SetColor(NumberBGColors[index % NumberBGColors.size()]);
        }
    }
    SetText(Number, std::to_string(place));
}

void DailyStarsItemUI::ShowTimes(const DailyStarsRecord& record) const {
    RaceTimes{TimeGroup, Time, TimeDifferenceGroup, TimeDifference}.Show(record.Result > 0, record.Result,
                                                                         record.ReferenceResult);
}

}  // namespace vt
