/*
 * Counts laps at the finish line and, once a car has done its last, settles its place, the winner
 * and the end screen. On a loop a crossing counts only after SetReadyToFinish has armed the car,
 * and each counted lap disarms it again. Laps and arming are kept by the car's idx, 0 or 1, and
 * slot 0 is treated as the player's. Finished runs its steps in a fixed order, since each reads
 * what the one before has set.
 */
#include "race/RaceEndTrigger.h"

#include <algorithm>

#include "car/Car.h"
#include "events/StakeData.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "lobby/NamePlate.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/CoreVSUI.h"
#include "race/track/Track.h"

namespace vt {

VT_CLASS(RaceEndTrigger, Component, FinishLineAnim, AnimWinGroup, EndLine, LoopHiddenObjects, LoopCounter, LoopCount);

namespace {

/// A car that a restart has let go of has none.
bool HasSlot(Ref<Car> car) {
    // The idx is used directly as an index into LapsLeft and ReadyToFinish, so any other value has
    // to be turned away first.
    return car && (car->idx == 0 || car->idx == 1);
}

std::string TimeText(const Car& car) {
    // A car still on the road has no place yet and gets an empty text instead of a time.
    return car.finished > 0 ? LHelp::FormatRaceTime(car.RaceTime()) : "";
}

void MovePlate(bool isOpponent, Ref<Node> parent) {
    Singleton<CoreDrivingUI>::DoIfNotNull([&](CoreDrivingUI& display) {
        if (const Ref<NamePlate> plate = isOpponent ? display.OpponentNamePlate : display.MyNamePlate) {
            plate->GetNode().SetParent(parent);
        }
    });
}

void BindWinner(const Car& car) {
    Singleton<CoreVSUI>::DoIfNotNull([&](CoreVSUI& versus) {
        versus.Bind1Car(car.AssignedTo(), car.uad, TimeText(car));
        // Without an opponent, the plate that moves is the player's own, whichever car is bound.
        MovePlate(!car.IsPlayer() && LoadingUI::HasOpponent(), versus.Car1EndPlateParent);
    });
}

void BindLoser(const Car& car) {
    Singleton<CoreVSUI>::DoIfNotNull([&](CoreVSUI& versus) {
        versus.Bind2Car(car.AssignedTo(), car.uad, TimeText(car));
        MovePlate(!car.IsPlayer(), versus.Car2EndPlateParent);
    });
}

}  // namespace

// Clears the places, the winner and the arming, but not the laps; those are refilled by
// SetLapCount.
void RaceEndTrigger::Reset() {
    FinishedCars = 0;
    winnerIdx = -1;
    ReadyToFinish = {};
    finishedCars.clear();
}

void RaceEndTrigger::SetLapCount(int32_t lapCount) {
    LapCount = lapCount;
    LapsLeft.fill(lapCount);
    ShowLap();
}

void RaceEndTrigger::ShowLap() const {
    // Shows the lap being driven in slot 0. Of 3 laps, 3 left reads 1/3 and 1 left reads 3/3; the
    // cap keeps 0 left at 3/3 instead of 4/3.
    SetText(LoopCount, fmt::format("{}/{}", std::min(LapCount, LapCount - LapsLeft[0] + 1), LapCount));
}

void RaceEndTrigger::SetReadyToFinish(Ref<Car> car) {
    if (!HasSlot(car) || !car->started || ReadyToFinish[car->idx]) {
        return;
    }

    ReadyToFinish[car->idx] = true;
    // The finish line appears only for the last lap. With 2 laps left, this crossing still leads
    // into another one.
    if (LapsLeft[car->idx] < 2) {
        SetActiveIfNeeded(FinishLineAnim, true);
    }
}

void RaceEndTrigger::OnOverlapBegin(Collider& other) {
    const Ref<Car> car = other.GetNode().GetInParents<Car>();
    // A loop's line can be touched without a lap having been driven, so the car must be armed
    // first. Other tracks have no such need.
    if (!HasSlot(car) || (car->track->Loop && !ReadyToFinish[car->idx])) {
        return;
    }

    Finished(car);
    if (car->recorder && !car->recorder->IsRecording() && car->opponentRecorder) {
        car->opponentRecorder->RecordResultTime = Time::Now() - car->RaceStartTime;
    }
}

void RaceEndTrigger::Finished(Ref<Car> car) {
    if (!HasSlot(car) || Holds(finishedCars, car)) {
        return;
    }
    // Tested before CountLap lowers the number, so 1 left means that this crossing is the last.
    // From then on the car is turned away above, and touching the line again does nothing.
    if (LapsLeft[car->idx] <= 1) {
        finishedCars.push_back(car);
    }
    // The order counts: a car that is not racing loses no lap, while a racing ghost has its lap
    // counted but takes no place.
    if (!car->IsRacing() || !CountLap(*car) || car->IsGhost) {
        return;
    }

    // The first car in gets place 1 and the next 2. It comes first because TimeText shows a time
    // only for a car with a place.
    car->SetFinished(++FinishedCars);
    DecideWinner(*car);
    ShowCars(*car);
    if (car->IsPlayer()) {
        ShowPlayerOutcome();
        AnimateFinishLine(*car);
    }
}

bool RaceEndTrigger::CountLap(const Car& car) {
    if (!car.track->Loop) {
        return true;
    }

    ReadyToFinish[car.idx] = false;
    --LapsLeft[car.idx];
    ShowLap();
    // With 2 laps, the first crossing leaves 1 and the race goes on; the second leaves 0 and ends
    // it.
    return LapsLeft[car.idx] <= 0;
}

void RaceEndTrigger::DecideWinner(const Car& car) {
    const auto stake = LoadingUI::ContextAs<std::shared_ptr<StakeData>>();
    // Without a stake, or with the same user on both sides, the first car in wins and later ones
    // do not change that. Equal IDs could not tell the two sides apart.
    if (!stake || stake->LeftUserID == stake->RightUserID) {
        winnerIdx = winnerIdx < 0 ? car.idx : winnerIdx;
        return;
    }

    // Bets were paid by the server's result, so a close replay must not show another.
    if ((stake->Result == StakeResult::LEFTWIN && car.playerID == stake->LeftUserID) ||
        (stake->Result == StakeResult::RIGHTWIN && car.playerID == stake->RightUserID)) {
        // The losing side does not get here, so a loser who crosses first leaves winnerIdx at -1
        // and is not shown as the winner.
        winnerIdx = car.idx;
    }
}

void RaceEndTrigger::ShowCars(const Car& finisher) const {
    const bool hasWon = finisher.idx == winnerIdx;
    if (hasWon) {
        BindWinner(finisher);
    }
    // An opponent who did not win is not shown yet; it is bound when the player finishes.
    if (!finisher.IsPlayer()) {
        return;
    }

    const Ref<Car> opponent = ZoneRace::CurrentOpponentCar();
    // A player who drives alone and has not won hears neither sound.
    if (hasWon || opponent) {
        Audio::Play(hasWon ? "Victory" : "Loss");
    }
    if (opponent) {
        // When the player has won, the opponent may still be driving, and its time then stays
        // blank.
        BindLoser(hasWon ? *opponent : finisher);
    }
}

void RaceEndTrigger::ShowPlayerOutcome() const {
    const bool hasWon = winnerIdx == 0;
    Singleton<CoreVSUI>::DoIfNotNull([hasWon](CoreVSUI& versus) {
        using enum Localization::EKey;
        if (!LoadingUI::HasOpponent()) {
            versus.Bind2Car(nullptr, nullptr, "");
        } else if (Game::localization) {
            SetText(versus.TitleText, Game::localization->Get(hasWon ? YOU_WIN : YOU_LOSE));
        }
        versus.StartEndAnimation(hasWon);
    });
    // Hidden only now, after ShowCars has moved the name plates out of this display to the end
    // screen.
    SetActiveIfNeeded(Singleton<CoreDrivingUI>::Instance(), false);
}

void RaceEndTrigger::AnimateFinishLine(const Car& player) const {
    // Goes by the player's place at the line, and a challenge never celebrates, even in first
    // place.
    const bool celebrates = player.finished == 1 && !LoadingUI::IsChallenge();
    if (LoadingUI::IsChallenge()) {
        FinishLineAnim->Trigger("Challenge");
    } else {
        FinishLineAnim->Trigger(celebrates ? "Win" : "Lose");
    }
    for (const Ref<Node>& node : AnimWinGroup) {
        // Set in both cases, so that nodes left on by an earlier win go off again.
        node->SetActive(celebrates);
    }
}

}  // namespace vt
