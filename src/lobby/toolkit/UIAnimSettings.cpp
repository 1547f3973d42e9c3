/*
 * Registers the fields of UIAnimSettings with reflection, so that the asset's curves, sprite sets
 * and numbers can be reached by name; the class is plain data, and no code here computes anything
 * from it.
 */
#include "lobby/toolkit/UIAnimSettings.h"

#include "framework/utilities/SpriteSet.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(UIAnimSettings, Asset, AmountDifferenceToTime, AmountSpeedOverNormalizedTime, DefaultAnimDelay, PunchScaleTime,
         PunchScaleX, PunchScaleY, ScaleUpDuringCountingCurve, ScaleDownDuringCountingCurve, FlyingLerpCurve,
         FlyingOffsetCurve1, FlyingOffsetCurve2, MinFlyingOffset, MaxFlyingOffset, GemsAnim, CoinsAnim, RingsAnim,
         TrophyAnim, THTokenAnim, FWTokenAnim, EnergyAnim, FallingDistanceToTime, FallingX, FallingY, FallingScale,
         BadgeYMovement, ScaleUpTime, ScaleUp, ScaleUpTimeSecondary, ScaleUpSecondary);

}  // namespace vt
