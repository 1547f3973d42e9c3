/*
 * Evaluates the handling curves for a car's level and limits its acceleration by speed.
 * IntializeCurves must run before the curves are used, since it stores the level and both end
 * forms in each of them.
 */
#include "car/stats/CarLevelSettings.h"

#include "car/stats/CarSettings.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/text/Format.h"

namespace vt {

// With 2 at the lowest level, 6 at the highest and a level of 0.5, the blend is 4. An additional
// curve worth 3 makes it 7, which limitByMax cuts to 6.
float CarLevelSettings::CarLevelCurve::Evaluate(float input) const {
    const float atMax = max.Evaluate(input);

    float result = Lerp(min.Evaluate(input), atMax, level);
    for (const Curve& curve : additional) {
        result += curve.Evaluate(input);
    }
    return limitByMax ? std::min(result, atMax) : result;
}

void CarLevelSettings::IntializeCurves(const CarSettings& min, const CarSettings& max, int32_t carLevel) {
    // The level must be set first, because `blend` copies it into each curve. Assigning a curve
    // also empties its additional curves and resets limitByMax, so those have to be set
    // afterwards.
    level = CarSettings::NormalizedLevel(carLevel);
    const auto blend = [&](Curve CarSettings::* curve) {
        return CarLevelCurve{.min = min.*curve, .max = max.*curve, .level = level};
    };

    DriftAmountCurve = blend(&CarSettings::DriftAmountCurve);
    OverSteerCurve = blend(&CarSettings::OverSteerCurve);
    OverSteerSlowdown = blend(&CarSettings::OverSteerSlowdown);
    SpeedToRotationCurveGrip = blend(&CarSettings::SpeedToRotationCurveGrip);
    SpeedToRotationCurveDrift = blend(&CarSettings::SpeedToRotationCurveDrift);
    SpeedToSpeedRotationCurveGrip = blend(&CarSettings::SpeedToSpeedRotationCurveGrip);
    FrontAssistTimeToAssist = blend(&CarSettings::FrontAssistTimeToAssist);
    Noobility = blend(&CarSettings::Noobility);
}

float CarLevelSettings::GetAccelerationLimit(float speed, float maxSpeed) const {
    const GameSettings& tuning = Game::settings();

    // The mid point is the mean of a fixed speed and a share of the top speed: with 10, 0.5 and a
    // top speed of 60 it is (10 + 30) / 2 = 20.
    const float midPoint = (tuning.CarAccMidPointContant + tuning.CarAccMidPointMaxSpeedRatio * maxSpeed) / 2;
    if (speed < midPoint) {
        return EarlyAcc;
    }

    const float shareOfTopSpeed = InverseLerp(0, maxSpeed, speed);
    // Fades MidAcc out towards the top speed. With smoothing from 0.8, half is left at 0.9 of the
    // top speed and nothing at the top.
    return MidAcc * (1 - InverseLerp(std::min(tuning.AccelerationEndSmoothing, 1.0f), 1, shareOfTopSpeed));
}

std::string CarLevelSettings::PrintCurve(const Curve& curve) {
    std::string text;
    for (const Curve::Key& key : curve.keys) {
        text += Format("[{0},{1}],", key.time, key.value);
    }
    return text;
}

}  // namespace vt
