#pragma once

#include "platform/core/math/Curve.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class SpriteSet;

/// The timing and the shapes of the animation chains. Times are seconds, and curves run from 0 to 1 unless it says
/// otherwise. UIAnim::Config gives it.
class UIAnimSettings : public Asset {
public:
    Curve AmountDifferenceToTime;  ///< how long a count takes, by the difference that it covers
    Curve AmountSpeedOverNormalizedTime;
    float DefaultAnimDelay = 0;

    float PunchScaleTime = 0;
    Curve PunchScaleX;
    Curve PunchScaleY;
    // The time of the last key is also how long the label grows, or shrinks.
    Curve ScaleUpDuringCountingCurve;
    Curve ScaleDownDuringCountingCurve;

    Curve FlyingLerpCurve;
    Curve FlyingOffsetCurve1;   ///< the burst sideways; the time of its last key is also the burst's usual length
    Curve FlyingOffsetCurve2;   ///< the way back to the straight line
    float MinFlyingOffset = 0;  ///< interface units
    float MaxFlyingOffset = 0;

    // The frames of flying icons.
    Ref<SpriteSet> GemsAnim;
    Ref<SpriteSet> CoinsAnim;
    OptionalRef<SpriteSet> RingsAnim;  ///< unused
    Ref<SpriteSet> TrophyAnim;
    Ref<SpriteSet> THTokenAnim;
    Ref<SpriteSet> FWTokenAnim;
    Ref<SpriteSet> EnergyAnim;

    // Unused.
    Curve FallingDistanceToTime;
    Curve FallingX;
    Curve FallingY;
    Curve FallingScale;

    Curve BadgeYMovement;

    float ScaleUpTime = 0;
    Curve ScaleUp;
    float ScaleUpTimeSecondary = 0;
    Curve ScaleUpSecondary;
};

}  // namespace vt
