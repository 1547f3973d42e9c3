#include "race/EventRuns.h"

#include <algorithm>

#include "car/Car.h"
#include "events/BEStageData.h"
#include "events/CarDataRecord.h"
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

void BookSoloStage(const Car& car) {
    const auto progress = LoadingUI::ContextAs<std::shared_ptr<SoloStageData>>();
    if (!progress || !progress->ReferenceStage) {
        return;
    }

    const SoloStage& stage = *progress->ReferenceStage;
    int32_t stars = 0;
    for (const auto& level : stage.Levels) {
        ++stars;
        const bool isBeaten = stage.Type == SoloLevelType::TIME
                                  ? car.RaceTime() <= level->TimeLimit
                                  : car.IndividualChallengeScore() >= static_cast<float>(level->ScoreLimit);
        if (isBeaten) {
            progress->Stars = std::max(progress->Stars, stars);
        }
    }
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

void BookDeadlineStage(const Car& car) {
    if (const auto stage = LoadingUI::ContextAs<std::shared_ptr<BEStageData>>()) {
        stage->Collected = std::max(stage->Collected, car.CollectedEventTokens);
        MPBehaviour::NotifyChange(Game::gamePlayer);
    }
}

}  // namespace

std::shared_ptr<CarRecordSave> EventRuns::FindGhost() {
    // TODO(events): the rival's run of the time trial, the ranking week or the daily stars
    return nullptr;
}

void EventRuns::Book(const Car& car) {
    // TODO(events): book the time trial, the ranking week and the daily stars
    if (LoadingUI::IsSoloChallenge()) {
        BookSoloStage(car);
    } else if (LoadingUI::Mode == GameMode::DEADLINE) {
        BookDeadlineStage(car);
    }
}

}  // namespace vt
