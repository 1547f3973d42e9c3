// What follows a car's finish: the result screen, the uploads, and the event's record.

#include "car/Car.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/log/Console.h"
#include "platform/scene/Time.h"
#include "race/EventRuns.h"
#include "race/record/CarRecorder.h"
#include "race/record/RunUpload.h"
#include "race/screens/CoreResultUI.h"

namespace vt {
namespace {

constexpr float kResultDelaySeconds = 1;
// The recording goes on past the line, so that the ghost does not stop on it.
constexpr float kRunOutSeconds = 1;
constexpr float kBookingDelaySeconds = 0.3f;

bool IsResultPending() {
    const Ref<CoreResultUI> result = Singleton<CoreResultUI>::Instance();
    return result && !result->FinishedResultScreen;
}

/// Ends early when the player wants to go on.
Wait Linger(float seconds) {
    return Until([start = Time::Now(), seconds] { return Time::Now() - start >= seconds || !IsResultPending(); });
}

Routine UploadLeagueRace(Ref<Car> player) {
    const CarRecorder& recorder = *player->recorder;
    const bool isLeagueRace = Game::gamePlayer && LoadingUI::Mode == GameMode::NORMAL;

    if (!recorder.hasRecord) {
        Console::Info("Not uploading replay because does not have replay {}", player->idx);
    } else if (recorder.Invalid) {
        Console::Info("Not uploading replay because it was marked invalid{}", player->idx);
    } else if (isLeagueRace) {
        RunUpload::SendRun(*player);
        co_await NextFrame();
        Game::gamePlayer->Save(true);
    }

    if (player && isLeagueRace) {
        player->Guard([&] { RunUpload::SendRacePair(*player); });
    }
}

// The scene may go at any wait, and the car with it.
Routine Conclude(Ref<Car> car) {
    co_await Linger(kResultDelaySeconds);
    if (car && IsResultPending()) {
        Singleton<CoreResultUI>::Instance()->Show(car);
    }

    co_await Linger(kRunOutSeconds);
    if (!car) {
        co_return;
    }

    for (const Ref<CarRecorder>& recorder : {car->opponentRecorder, car->recorder}) {
        if (recorder) {
            recorder->Stop();
        }
    }
    if (car->recorder && car->IsPlayer()) {
        co_await UploadLeagueRace(car);
    }

    co_await Linger(kBookingDelaySeconds);
    if (car && Game::gamePlayer) {
        EventRuns::Book(*car);
    }
}

}  // namespace

Routine Car::FinishedCo(Ref<Car> car) {
    try {
        co_await Conclude(car);
    } catch (const std::exception& error) {
        Console::Error("The end of the race failed: {}", error.what());
    }

    // The result screen holds the player until this is set.
    if (car) {
        car->FinishCompleted = true;
    }
}

}  // namespace vt
