#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math/Curve.h"

namespace vt {

class CarSettings;

/// The values by which one car drives in one race. CarConfig::GetSettings works them out.
struct CarLevelSettings {
    /// A handling curve somewhere between its forms at the lowest and the highest level. It holds copies of both.
    struct CarLevelCurve {
        Curve min;
        Curve max;
        float level = 0;  ///< from 0 to 1
        bool limitByMax = false;
        std::vector<Curve> additional;  ///< added to the blend

        float Evaluate(float input) const;
    };

    float level = 0;  ///< from 0 to 1

    float EarlyAcc = 0;                     ///< m/s² below the mid point of the speed range
    float MidAcc = 0;                       ///< m/s² above it
    float Force = 0;                        ///< of the engine
    float MaxSpeed = 0;                     ///< m/s before boosts
    float SideFriction = 0;                 ///< force against the velocity in a full drift
    float ThrottleSideFrictionLoss = 0;     ///< friction taken off for each unit of throttle
    float BrakesSideFriction = 0;           ///< friction added for each unit of braking
    float PoseVsFullDriftSideFriction = 0;  ///< friction follows the car's angle at 0, the drift amount at 1
    float GripLooseTime = 0;                ///< seconds of smoothing while the drift amount rises
    float GripGainTime = 0;                 ///< seconds of smoothing while it falls
    float RotationDriftModifier = 0;        ///< exponent of the drift amount's target
    float PoseRotationModifier = 0;         ///< how much a sideways car's turning slows
    float NoobilitySpeedLoss = 0;           ///< share of the steering assist's speed that is lost
    float DriftBoostTime = 0;               ///< seconds of boost that the car can store
    float DriftBoostModifier = 0;           ///< factor on the force at full boost
    float DriftBoostModifierMaxSpeed = 0;   ///< factor on the top speed at full boost
    float OverdriveBoostDuration = 0;       ///< seconds
    float IgnoreEnvSlowDown = 0;            ///< share of a surface's slow-down that the car ignores
    float IgnoreEnvGripLoss = 0;            ///< share of a surface's loss of grip that it ignores

    bool HasDriftBoost = false;
    bool HasDragBoost = false;
    bool HasStartBoost = false;
    bool HasTerrainBoost = false;

    CarLevelCurve DriftAmountCurve;               ///< drift amount to friction factor
    CarLevelCurve OverSteerCurve;                 ///< drift amount to the force's direction: 0 nose, 1 velocity
    CarLevelCurve OverSteerSlowdown;              ///< drift amount to the share of the force that is lost
    CarLevelCurve SpeedToRotationCurveGrip;       ///< speed to turn rate with grip
    CarLevelCurve SpeedToRotationCurveDrift;      ///< speed to turn rate in a drift
    CarLevelCurve SpeedToSpeedRotationCurveGrip;  ///< speed to the rate at which the velocity follows the nose
    CarLevelCurve FrontAssistTimeToAssist;        ///< seconds to the wall ahead to throttle; below 0 it brakes
    CarLevelCurve Noobility;                      ///< seconds to an obstacle to m/s² turned towards the nose

    void IntializeCurves(const CarSettings& min, const CarSettings& max, int32_t carLevel);

    /// The most speed that the car may gain in a second.
    float GetAccelerationLimit(float speed, float maxSpeed) const;

    /// The keys, for diagnostics.
    static std::string PrintCurve(const Curve& curve);
};

}  // namespace vt
