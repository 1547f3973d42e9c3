/*
 * Links a race to the event it belongs to: it finds the replay to race against, tells whether a
 * time is already set, and books the finished run. The game mode picks the event. The three timed
 * events take their state from the first entry of a list in the profile and keep a replay, a copy
 * of the car and the time. Solo and deadline stages come from the loading context instead, and
 * keep only their best stars or tokens.
 */
#include "race/EventRuns.h"

#include <algorithm>

#include "car/Car.h"
#include "events/BEStageData.h"
#include "events/CarDataRecord.h"
#include "events/PopupVeloRank.h"
#include "events/SoloChallengeConfig.h"
#include "events/SoloStageData.h"
#include "events/SpeedHunterData.h"
#include "events/VeloRankState.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "progress/DailyStarsData.h"
#include "progress/TaskSettings.h"
#include "race/record/CarRecorder.h"

namespace vt {
namespace {

/// The full state of the first entry in one of the profile's lists, or none.
template <class Entry>
auto FirstState(const std::vector<std::shared_ptr<Entry>>& entries) {
    // The emptiness test comes first because front() on an empty vector is undefined. Callers get
    // a null pointer then, and test for it.
    return entries.empty() ? nullptr : entries.front()->ToData();
}

/// A best time of 0 means that there is none yet.
bool Beats(const Car& car, float bestTime) {
    // The comparison is strict, so an equal time keeps the older run: 61.2 against a best of 61.2
    // is no improvement, while any time beats a best of 0.
    return bestTime <= 0 || car.RaceTime() < bestTime;
}

// The two time fields come in by reference because the records name them differently, Result in
// one and ResultTime in another. Both must belong to the record passed. The old best is
// overwritten here, so whatever depends on it has to be read before the call.
template <class Record>
void WriteRun(const Car& car, Record& record, float& time, float& recordedTime) {
    record.ReplayData = car.recorder->GetRecord().Encode();
    // The record gets its own copy of the car's data, not the object the car is using.
    record.Car = {std::make_shared<CarDataRecord>(*car.AssignedTo())};
    time = car.RaceTime();
    recordedTime = car.recorder->recordedLenght;
}

void BookTimeTrial(const Car& car) {
    const auto room = FirstState(Game::gamePlayer->SpeedHunters);
    const auto record = room ? room->MyRecord() : nullptr;
    if (!record || !Beats(car, record->Result)) {
        return;
    }

    // Must come before WriteRun, which fills Result. Only the first time set in this event counts
    // for the task: a Result of 0 adds a step, while improving on 58.4 adds none.
    if (record->Result <= 0) {
        TaskSettings::IncreaseStep(Game::gamePlayer, TASK::PLAYTIMECHALLENGE, 1);
    }
    WriteRun(car, *record, record->Result, record->RecordedLenght);
    room->Upload();
    room->Save();
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

// Works on a single day of the week: CurrentDay selects both the record that is compared and the
// day that is uploaded. No task step is counted here.
void BookRankingDay(const Car& car) {
    const auto week = FirstState(Game::gamePlayer->VeloRanks);
    const auto record = week ? week->GetMyDay(PopupVeloRank::CurrentDay) : nullptr;
    if (!record || !Beats(car, record->ResultTime)) {
        return;
    }

    WriteRun(car, *record, record->ResultTime, record->ReplayTime);
    week->Upload(PopupVeloRank::CurrentDay);
    week->Save();
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

void BookDailyStars(const Car& car) {
    const auto challenge = FirstState(Game::gamePlayer->DailyStars);
    const auto record = challenge ? challenge->MyRecord() : nullptr;
    if (!record || !Beats(car, record->Result)) {
        return;
    }

    // Read before WriteRun replaces it, so that a better second run does not count for the task
    // again.
    if (record->Result <= 0) {
        TaskSettings::IncreaseStep(Game::gamePlayer, TASK::PLAYDAILYWARMUP, 1);
    }
    WriteRun(car, *record, record->Result, record->RecordedLenght);
    record->SetGP(*Game::gamePlayer);
    challenge->Upload();
    challenge->Save();
}

void BookSoloStage(const Car& car) {
    const auto progress = LoadingUI::ContextAs<std::shared_ptr<SoloStageData>>();
    // The stage is checked as well as the progress, since its type and levels are read through
    // that pointer.
    if (!progress || !progress->ReferenceStage) {
        return;
    }

    const SoloStage& stage = *progress->ReferenceStage;
    int32_t stars = 0;
    for (const auto& level : stage.Levels) {
        // Counts the level's position, not the levels beaten, and each level is tested by itself.
        // A run that meets levels 1 and 3 but not 2 is worth 3 stars, so the order of Levels
        // matters.
        ++stars;
        // A time has to be at or below its limit, a score at or above it. Hitting the limit
        // exactly passes in both cases.
        const bool isBeaten = stage.Type == SoloLevelType::TIME
                                  ? car.RaceTime() <= level->TimeLimit
                                  : car.IndividualChallengeScore() >= static_cast<float>(level->ScoreLimit);
        if (isBeaten) {
            // Stars never drop: with 3 stored, a run worth 2 leaves 3.
            progress->Stars = std::max(progress->Stars, stars);
        }
    }
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

void BookDeadlineStage(const Car& car) {
    if (const auto stage = LoadingUI::ContextAs<std::shared_ptr<BEStageData>>()) {
        // Keeps the larger count: with 40 stored, a run that collects 25 changes nothing.
        stage->Collected = std::max(stage->Collected, car.CollectedEventTokens);
        MPBehaviour::NotifyChange(Game::gamePlayer);
    }
}

}  // namespace

// A null result covers several cases alike: a mode without a rival, a list with no entry, and an
// event that has no replay to offer. Callers have to be ready to race without a ghost.
std::shared_ptr<CarRecordSave> EventRuns::FindGhost() {
    const GamePlayer& player = *Game::gamePlayer;
    switch (LoadingUI::Mode) {
        case GameMode::VSCHALLENGE: {
            const auto room = FirstState(player.SpeedHunters);
            return room ? room->GetRelevantReplay() : nullptr;
        }
        case GameMode::VELORANK: {
            const auto week = FirstState(player.VeloRanks);
            return week ? week->GetRelevantReplay(PopupVeloRank::CurrentDay) : nullptr;
        }
        case GameMode::DAILYCHALLENGE: {
            const auto challenge = FirstState(player.DailyStars);
            return challenge ? challenge->GetRelevantReplay() : nullptr;
        }
        default:
            return nullptr;
    }
}

bool EventRuns::HasResult() {
    // Serves the two events whose state offers MyRecord and whose record has a Result. The ranking
    // week keeps a record for each day under other names, so it has its own case below.
    const auto hasResultIn = [](const auto& entries) {
        const auto state = FirstState(entries);
        const auto record = state ? state->MyRecord() : nullptr;
        return record && record->Result != 0;
    };

    switch (LoadingUI::Mode) {
        case GameMode::VSCHALLENGE:
            return hasResultIn(Game::gamePlayer->SpeedHunters);
        case GameMode::DAILYCHALLENGE:
            return hasResultIn(Game::gamePlayer->DailyStars);
        case GameMode::VELORANK: {
            const auto week = FirstState(Game::gamePlayer->VeloRanks);
            const auto record = week ? week->GetMyDay(PopupVeloRank::CurrentDay) : nullptr;
            return record && record->ResultTime != 0;
        }
        default:
            return false;
    }
}

// An if chain and not a switch, because solo challenges are recognised by a function and not by
// one mode value. A race that matches no branch books nothing.
void EventRuns::Book(const Car& car) {
    const GameMode mode = LoadingUI::Mode;
    if (mode == GameMode::VSCHALLENGE) {
        BookTimeTrial(car);
    } else if (mode == GameMode::VELORANK) {
        BookRankingDay(car);
    } else if (mode == GameMode::DAILYCHALLENGE) {
        BookDailyStars(car);
    } else if (LoadingUI::IsSoloChallenge()) {
        BookSoloStage(car);
    } else if (mode == GameMode::DEADLINE) {
        BookDeadlineStage(car);
    }
}

}  // namespace vt
