// What the display shows of the race: the progress bars, the clock and the speed.

#include <algorithm>
#include <cmath>

#include "car/Car.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/math/Scalar.h"
#include "platform/scene/Time.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"
#include "race/RaceEndTrigger.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"

namespace vt {
namespace {

constexpr float kLargestLapJump = 0.1f;
constexpr float kOvertakesCountAfterSeconds = 3;
constexpr float kOvertakeGapSeconds = 0.25f;
constexpr float kSmokeMetres = 20;
constexpr int kHighestShownSpeed = 1023;

int ShownSpeed(float speed) {
    // An infinite speed has no whole number and shows as 0; the clamp keeps the rest within 0 to
    // 1023, the entries of speedTable.
    return std::isinf(speed) ? 0 : Clamp(RoundToInt(speed), 0, kHighestShownSpeed);
}

/// In laps, in shares of the path or in metres, as the track's kind has it.
float ProgressOf(const Car& car, const ZoneRace& race, float shown) {
    const Track& track = *car.track;
    if (track.Loop) {
        const auto& lapsLeft = race.Props->TrackEndTrigger->LapsLeft;
        const bool isCounted = car.idx >= 0 && car.idx < std::ssize(lapsLeft);
        const auto lapsDone = static_cast<float>(isCounted ? race.LapCount - lapsLeft[car.idx] : 0);
        // Just behind the start line a car is nearly at the path's end, which must not count as a lap.
        const float measured = car.CurvePos + lapsDone;
        // The bar never falls back here, and a finished lap lifts it at once. On the grid with
        // CurvePos 0.98, no laps done and 0 shown, the jump of 0.98 is over 0.1, so 0 stays.
        return std::max({shown, lapsDone, measured - shown > kLargestLapJump ? shown : measured});
    }
    // Shares run from 0 at StartT to 1 at EndT: with 0.2 and 0.8, a CurvePos of 0.5 gives 0.5.
    if (track.HasStrongCameraRotation) {
        return (car.CurvePos - track.StartT) / (track.EndT - track.StartT);
    }
    return glm::distance(car.GetNode().Position(), race.Props->TrackStart->Position());
}

}  // namespace

void Car::UpdateProgress() {
    const Ref<ZoneRace> zoneRace = Singleton<ZoneRace>::Instance();
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    if (!zoneRace || !display) {
        return;
    }

    Slider& bar = IsPlayer() ? *display->PlayerProgress : *display->OpponentProgress;
    const Slider& otherBar = IsPlayer() ? *display->OpponentProgress : *display->PlayerProgress;
    // The bar doubles as memory: its present value goes in as the progress shown so far.
    const float progress = ProgressOf(*this, *zoneRace, bar.Value());
    bar.SetValue(progress);

    if (OtherCar) {
        // Not before the start: while the cars are set on the grid their bars change places.
        if (IsPlayer() && TimeFromStart() > kOvertakesCountAfterSeconds) {
            CountOvertakes(bar.Value() > otherBar.Value());
        }
        const bool isClose = glm::distance(GetNode().Position(), OtherCar->GetNode().Position()) < kSmokeMetres;
        // otherBar holds whatever the other car's own call last put there. LeadingTime must be set
        // first, because InSmokeTime runs only while it is zero.
        LeadingTime = started && progress > otherBar.Value() ? LeadingTime + Time::Delta() : 0;
        InSmokeTime = started && LeadingTime == 0 && isClose ? InSmokeTime + Time::Delta() : 0;
    }

    if (LoadingUI::IsChallenge() && finished < 1) {
        ShowChallengeClock(*display);
    }
}

void Car::CountOvertakes(bool isAhead) {
    // The first call only records who is ahead. Later changes count in both directions, unless the
    // last counted one was 0.25 seconds ago or less; wasAhead is updated even then, so the skipped
    // change is not counted afterwards.
    if (wasAhead && *wasAhead != isAhead && Time::Now() - overtakingLast > kOvertakeGapSeconds) {
        ++Overtakes;
        overtakingLast = Time::Now();
    }
    wasAhead = isAhead;
}

void Car::ShowChallengeClock(CoreDrivingUI& display) const {
    const GameMode mode = LoadingUI::Mode;
    const bool countsDown = mode == GameMode::SOLOTIME || mode == GameMode::SOLOBOWLING || mode == GameMode::DEADLINE;
    // In the style mode the clock is written only until the start; the other modes refresh it on
    // every call.
    if (mode != GameMode::SOLOSTYLE || !started) {
        SetText(display.TimeText,
                LHelp::FormatRaceTime(countsDown ? RequirementTime - TimeFromStart() : TimeFromStart()));
    }
}

void Car::ShowSpeed(float speed) const {
    if (const CoreDrivingUI* display = OwnDisplay()) {
        // speedTable must have been filled by PrepareSpeedTable, which Init does for the player;
        // at() throws on an empty table.
        display->SpeedText->SetText(speedTable.at(ShownSpeed(speed)));
    }
}

void Car::ShowReplaySpeed(float speed) const {
    if (const CoreDrivingUI* display = OwnDisplay()) {
        display->SpeedText->SetText(std::to_string(ShownSpeed(speed)));
    }
}

void Car::PrepareSpeedTable() {
    speedTable.clear();
    speedTable.reserve(kHighestShownSpeed + 1);
    // Both ends are included, which makes 1024 entries, one for each result ShownSpeed can give.
    for (int speed = 0; speed <= kHighestShownSpeed; ++speed) {
        speedTable.push_back(std::to_string(speed));
    }
}

}  // namespace vt
