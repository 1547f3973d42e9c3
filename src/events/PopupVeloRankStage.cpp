/*
 * Shows one day of the ranking week with its race limits and a row for each record, and starts
 * that day's race. PopupVeloRankStage::Assign binds the day and hands its records to the rows,
 * which draw place, name plate, time, car and score by themselves. OnRace passes the race on
 * through LoadingUI's static fields, so these must be set before LoadLevel is called. The track
 * seed also depends on PopupVeloRank::CurrentDay, set when the day was chosen.
 */
#include "events/PopupVeloRankStage.h"

#include "events/BoardRow.h"
#include "events/PopupVeloRank.h"
#include "events/VeloRankState.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniCardItem.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "garage/tiles/CardLabels.h"
#include "lobby/NamePlate.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "social/ChallengePageUI.h"

namespace vt {
VT_CLASS(VeloRankStageRecordItem, MPBehaviour, Number, NumberBG, BG, RewardsBG, PlateParent, ScoreNumber, YouMarker,
         TimeDifferenceGroup, TimeDifference, Time, Car, BGs, NumberBGs, NumberBGColors, RewardBGs);
VT_CLASS(PopupVeloRankStage, MPBehaviour, singleton, popup, Scroll, Title, TypeText, DescText, TypeIcon, ZoneIcon,
         TypeIcons);
VT_METHODS(PopupVeloRankStage, OnRace, OnClose);

// A row can be assigned again with another record, so the optional parts are switched off as well
// as on.
void VeloRankStageRecordItem::Assign(std::shared_ptr<VeloRankDayRecord> record) {
    MPBehaviourOf::Assign(record);
    ShowBoardPlace(*this, record->Place);

    const auto& member = record->Player;
    if (member && !member->Name.empty()) {
        // The page outlives the popup's rows, so the plate is spawned there when it exists.
        Component* controller = this;
        Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& page) { controller = &page; });
        NamePlate::SpawnInto(
            this, *controller, PlateParent,
            {.plateName = member->Plate, .userID = record->UserID, .text = member->Name, .onlyWhenVisible = true});
    } else if (plate) {
        // The exchange empties the field first, so GetPlate no longer hands out the plate whose
        // node is being destroyed.
        Destroy(std::exchange(plate, nullptr)->GetNode());
    }

    // A ResultTime of 0 means that there is no time to show yet.
    RaceTimes{Time->GetNode().Parent(), Time, TimeDifferenceGroup, TimeDifference}.Show(
        record->ResultTime != 0, record->ResultTime, record->ReferenceResult);

    // Without a loaded profile no row is marked as the player's own.
    SetActiveIfNeeded(YouMarker, Game::gamePlayer && record->UserID == Game::gamePlayer->CloudKitID);
    SetActiveIfNeeded(Car, !record->Car.empty());
    // Calling front() on an empty list is undefined, so the car is assigned only when there is
    // one; otherwise its node stays hidden.
    if (!record->Car.empty()) {
        Car->Assign(record->Car.front());
    }
    SetText(ScoreNumber, std::to_string(record->GetScore()));
}

void PopupVeloRankStage::Assign(std::shared_ptr<VeloRankDay> day) {
    MPBehaviourOf::Assign(day);
    popup.ShowDelegate = [this] { Scroll->SetVerticalPosition(1); };
    // The rows are emptied on hiding, and assigning a day builds them again.
    popup.HideDelegate = [this] { AssignSubArray(std::vector<std::shared_ptr<VeloRankDayRecord>>(), Items); };

    const Localization& texts = *Game::localization;
    SetText(Title, Format(texts.Get(Localization::EKey::CHALLENGESTAGE), day->Idx + 1));
    // The same car type text is inserted into both the short label and the description.
    const std::string type = CardLabels::TypeText(day->Race.CarLimit);
    SetText(TypeText, Format(texts.Get(Localization::EKey::VELORANKTYPELIMIT), type));
    SetText(DescText, Format(texts.Get(Localization::EKey::VELORANKTYPELIMITDESC), type));
    ZoneIcon->SetSprite(Game::zoneArt->Get(EnumName(day->Race.Zone)));
    // The set is keyed by the enum's name, so renaming a car limit value means renaming its sprite
    // entry too.
    TypeIcon->SetSprite(TypeIcons->Get(EnumName(day->Race.CarLimit)));
    AssignSubArray(day->GetRecords(), Items);
}

void PopupVeloRankStage::OnRace() {
    const VeloRankDay& day = *AssignedTo();
    // The day holds its week only weakly. If the week is gone there is no ID to build the seed
    // from, so the race is not started.
    const auto week = day.State.lock();
    if (!week) {
        return;
    }

    // Every member of the group, and every retry, gets the same track for the day.
    const std::string seedSource = fmt::format("{}_{}", week->ID, PopupVeloRank::CurrentDay);
    LoadingUI::Mode = GameMode::VELORANK;
    LoadingUI::PrescibedType = day.Race.CarLimit;
    LoadingUI::TrackGenerationSeed = LHelp::StringToHash(seedSource);
    LoadingUI::Context = day.Race;
    // Scene names count from 1 while the enum counts from 0, so zone 0 loads "Scenes/Zone1".
    LoadingUI::LoadLevel(fmt::format("Scenes/Zone{}", static_cast<int32_t>(day.Race.Zone) + 1), day.Race.Zone);
}

void PopupVeloRankStage::OnClose() {
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt
