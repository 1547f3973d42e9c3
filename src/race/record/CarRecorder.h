#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "car/stats/MetaModifierConditioned.h"
#include "framework/component/MPBehaviour.h"
#include "platform/core/math/CatmullRom.h"
#include "race/record/CarRecord.h"

namespace vt {

class Car;
struct CarRecordSave;

/// Records the run of `recordCar`, or drives `car` along a recorded one. The car starts it when the race starts.
///
/// A ghost that is hit falls behind its schedule, or gets ahead of it, and then slowly returns to it.
class CarRecorder final : public MPBehaviour {
public:
    Ref<Car> car;
    Ref<Car> recordCar;
    Ref<CarRecorder> racePairOtherRecorder;  ///< is given the played run's events

    bool Invalid = false;     ///< the run must not be uploaded
    bool IsForDebug = false;  ///< a collision never makes the run invalid
    bool hasRecord = false;
    /// Seconds from the start to the last sample; in playback, those over which the run is stretched.
    float recordedLenght = 0;
    /// The played run's race time; for the recording of a ghost, its time at the line.
    float RecordResultTime = 0;
    bool IsInBoost = false;  ///< the played run is

    void StartRecording();
    bool IsRecording() const { return recording; }
    /// `time` counts from the car's start. A condition that is not on cannot switch off.
    void AddEvent(float time, MetaModifierConditioned::Condition condition, bool enabled);
    CarRecord GetRecord() const;
    Bytes EncodeControls() const;

    /// Throws MalformedDataError for a run that a ghost cannot follow.
    static CarRecord Decode(const CarRecordSave& run);
    /// Prepares playback, slower by `extraSeconds`, and gives `car` the run's driver. Throws like Decode.
    void SetRecord(const CarRecordSave& run, float extraSeconds);
    /// Puts the car where the run begins.
    void InitPosition();
    void StartPlayback();
    /// Delays the ghost, or hurries it for a negative amount; from -1 to 1. Only the strongest pending one counts.
    void AddCollision(float amount);
    bool HasControls() const { return !recordControls.empty(); }
    /// The heading that the run's driver steered for at this moment, in degrees.
    float GetControlsAngle() const;

    void Stop();

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void Sample();
    void UpdateDelay();
    /// How much of the run has been played, from 0 to 1.
    float Progress() const;
    void MoveCar(float progress);
    void SettleOnRoad(Vec3 position) const;
    void ReplayNextEvent();

    bool recording = false;
    bool playing = false;
    float startTime = 0;

    CarRecord record;  ///< what is being recorded or played
    std::vector<float> recordControls;
    std::optional<float> lastRecordedTime;

    CatmullRom centerPath, nosePath;
    std::optional<Vec3> prevPosition;
    Vec3 nosePosition;
    Vec3 smoothing, noseSmoothing;
    float collisionTime = 0;   ///< seconds behind the schedule
    float collisionTimer = 0;  ///< seconds still to be lost
    size_t eventPlayBackIdx = 0;
};

}  // namespace vt
