#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "platform/core/math/Curve.h"
#include "platform/core/random/RandomGenerator.h"
#include "platform/scene/Routine.h"

namespace vt {

class GamePlayer;
class Image;
class Rect;

/// A wheel of fortune of eight segments, spun by pressing and letting go: held, it winds up slowly; let go, it runs
/// along a speed curve for a while, slows, settles on a segment and ticks as segments pass. It grants nothing: the
/// profile only hears that a spin began and ended.
class PopupLuckyWheel : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    static constexpr int kSegments = 8;
    static constexpr float kSegmentDegrees = 45;

    Singleton<PopupLuckyWheel> singleton;
    PopupCapability<PopupLuckyWheel> popup;

    Ref<Rect> Spinner;                     ///< the wheel that turns
    std::vector<Ref<Image>> SpinnerBlurs;  ///< the wheel smeared ever more, faded in by speed
    float MaxBlurSpeed = 360;              ///< degrees a second at the most smeared picture
    float AlignSpeed = 90;                 ///< degrees a second below which the wheel is drawn onto a segment
    Curve AlignCurve;                      ///< how hard, by how far the speed has fallen below AlignSpeed
    float MaxSpeed = 900;                  ///< degrees a second
    float LoadSpeed = 120;                 ///< degrees a second at the press
    Vec2 TimeRange{3, 5};                  ///< seconds of a spin, the shortest and the longest
    Curve SpinProgress;                    ///< share of MaxSpeed over the share of the spin's time
    std::vector<Ref<Image>> HighLights;    ///< one for each segment
    std::vector<Vec2> RewardPositions;     ///< one for each reward view
    std::vector<Ref<Rect>> rewards;
    int32_t LastClaimed = -1;  ///< the reward view that pops in when the counters have settled
    Curve ScaleUpCurve;
    Curve GemScaleUpCurve;
    OptionalRef<Node> Chances;  ///< the odds, which only the China edition shows

    void Assign(std::shared_ptr<GamePlayer> player) override;

    void OnSpinDown();
    void OnSpinUp();
    void OnChances() {}
    void OnClose();

    /// The segment under the pointer, from 0 to 7.
    int GetSelected() const;
    /// Turns the wheel to an angle in degrees.
    void SetAngle(float degrees);

    bool IsSpinning() const { return spinning; }
    bool IsReleased() const { return released; }

    /// Fades the smeared pictures in by a level from 0, for a still wheel, upwards.
    void SetBlur(float level) const;
    /// Lights the segments that the pointer passes in this frame, while a spin that was let go runs.
    void UpdateHighlights(float turnedDegrees, float seconds) const;

private:
    Routine Spin();
    Routine PopIn(Ref<Rect> view);
    void SetPreventClosing(bool prevented) const;

    bool spinning = false;
    bool released = false;
    float currentSpeed = 0;  ///< degrees a second
    float angle = 0;         ///< degrees, in [0, 360)
    RandomGenerator spinTimes;
};

}  // namespace vt
