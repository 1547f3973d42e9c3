/*
 * Drives the engine in fixed steps of a sixtieth of a second through the stages of a race:
 * loading, car selection, countdown, drive and booking. Each stage gives its input and then waits
 * in RunUntil for a state of the race or its cars. The stages build on each other, so Start comes
 * before a drive, and a finish before the booking.
 */
#include "tests/support/RaceSession.h"

#include <stdexcept>

#include "car/Car.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "platform/scene/Engine.h"
#include "race/ZoneRace.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/screens/CoreDrivingUI.h"

namespace vt {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// At 60 frames a second, a drive gets about 24,000 frames before the wait throws.
constexpr float kLongestRaceSeconds = 400;

}  // namespace

ZoneRace& RaceSession::Race() {
    return *Singleton<ZoneRace>::Instance();
}

Car& RaceSession::Player() {
    return *Race().playerCar;
}

Car& RaceSession::Opponent() {
    return *Race().opponentCar;
}

// Time is the sum of the frame steps and not the clock's, so a slow machine gets as many frames as
// a fast one. The condition is tested once before each frame, and a condition that holds at the
// start runs none.
void RaceSession::RunUntil(std::string_view what, const std::function<bool()>& condition, float seconds) {
    for (float elapsed = 0; !condition(); elapsed += kFrameSeconds) {
        if (elapsed > seconds) {
            throw std::runtime_error(fmt::format("Waited {} s in vain for {}", seconds, what));
        }
        running.RunFrame(kFrameSeconds);
    }
}

void RaceSession::Load(const RaceOrder& order) {
    // Only the first load of a frame counts.
    running.RunFrame(kFrameSeconds);

    // Kept so that the wait below can tell the races apart. Until the earlier race is gone, its
    // own track could pass for the new road; with no earlier race, that part of the condition
    // holds at once.
    const Ref<ZoneRace> earlier = Singleton<ZoneRace>::Instance();
    LoadingUI::Mode = order.mode;
    LoadingUI::Context = order.context;
    LoadingUI::LoadLevel(order.mode == GameMode::TUTORIAL ? "Scenes/Tutorial" : LoadingUI::SceneOf(order.zone),
                         order.zone);
    RunUntil("the road", [&] { return !earlier && Singleton<ZoneRace>::Instance() && Race().CurrentTrack; });
}

void RaceSession::Start(const RaceOrder& order) {
    Load(order);

    // The tutorial goes on by a tap once the player's car is initialised, while other modes
    // confirm a car, provided that the selection is running.
    if (order.mode == GameMode::TUTORIAL) {
        RunUntil("the cars", [] { return Race().playerCar && Player().Inited; });
        Singleton<CoreDrivingUI>::Instance()->TapToContinueButton();
    } else if (CoreCarSelectionUI& selection = *Singleton<CoreCarSelectionUI>::Instance(); selection.IsRunning()) {
        if (order.card) {
            // The race and the selection screen both get the card, and before OnReady confirms the
            // choice. Without a card, the screen's own choice stands.
            Race().PlayerCard = order.card;
            selection.BindCar(order.card);
        }
        selection.OnReady();
    }
    RunUntil("the start", [] { return Race().playerCar && Player().started; });
}

void RaceSession::Drive(DrivingStyle style) {
    Driver driver(style);
    // Steering sits in the condition because RunUntil calls that once before each frame, which
    // gives the driver one input per frame.
    const auto steerToFinish = [&] {
        driver.Steer();
        return Player().finished > 0;
    };
    RunUntil("the finish", steerToFinish, kLongestRaceSeconds);
}

void RaceSession::DriveByAI() {
    Player().AI = true;
    RunUntil("the finish", [] { return Player().finished > 0; }, kLongestRaceSeconds);
}

void RaceSession::AwaitBooking() {
    RunUntil("the booking", [] { return Player().FinishCompleted; });
}

// Needs a race whose player's car has a card and a recorder. Times, card and track come from that
// car, while the driver's names are fixed. The values go by position, so their order must match
// the fields of CarRecordSave.
CarRecordSave RaceSession::RecordedRun() const {
    const Car& car = Player();
    const Card& card = *car.AssignedTo();
    return {Race().leagueNumber,
            Race().raceNumber,
            car.side,
            0,
            card.type,
            "Rival",
            "00_Default",
            car.RaceTime(),
            car.recorder->recordedLenght,
            card.rank,
            card.upgrade,
            card.level,
            "rival",
            card.GetAdditionalData(),
            car.recorder->GetRecord().Encode()};
}

}  // namespace vt
