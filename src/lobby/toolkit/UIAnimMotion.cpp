/*
 * Moves things as steps of a chain: punches, which change a node's scale and let it rest at 1, and
 * flights, which carry a pooled icon from a node to a sink. The public methods fill a Punch from
 * the settings for RunPunch, or hand the two ends to Fly, which gets its timing and positions from
 * a FlightPath. Both routines recompute their state from the elapsed time each frame, check that
 * their objects still exist, and leave their loop when the chain is canceled.
 */
#include "framework/utilities/SpriteSet.h"
#include "lobby/toolkit/AnimationChain.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/UIAnim.h"
#include "lobby/toolkit/UIAnimSettings.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/core/random/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"

namespace vt {
namespace {

// Share of the punch after which `punchAction` is called: 0.03 seconds into one of 0.3.
constexpr float kPunchActionShare = 0.1f;

// The fixed part of a flight, to which distance, burst and the caller's extra seconds are added.
constexpr float kShortestFlightSeconds = 0.6f;
constexpr float kFlightSecondsPerUnit = 0.0005f;
// Varies the distance part by up to 15 percent either way, so that icons sent off together do not
// arrive together.
constexpr float kFlightTimeSpread = 0.15f;

/// A change of scale that ends at 1.
struct Punch {
    Ref<Node> target;
    float seconds = 0;
    Curve horizontal;
    Curve vertical;
    float scaleRatio = 1;
    UIAnim::Callback punchAction;
    UIAnim::ProgressMethod progressAction;

    Vec3 ScaleAt(float progress) const {
        // The ratio scales the distance from 1: where the curve gives 1.3, a ratio of 2 gives 1.6
        // and a ratio of 0.5 gives 1.15.
        return {LerpUnclamped(1, horizontal.Evaluate(progress), scaleRatio),
                LerpUnclamped(1, vertical.Evaluate(progress), scaleRatio), 1};
    }
};

Ref<Node> NodeOf(Ref<Component> component) {
    return component ? &component->GetNode() : nullptr;
}

Routine RunPunch(AnimationChain* chain, Punch punch) {
    const auto rest = [target = punch.target] {
        if (target) {
            target->SetLocalScale(Vec3(1));
        }
    };
    // Registered when the step starts, so a stop before that leaves the target's scale alone.
    chain->chainCancelActions.emplace_back(rest);

    const float startTime = Time::Now();
    for (float elapsed = 0; elapsed < punch.seconds && punch.target && !chain->canceled;
         elapsed = Time::Now() - startTime) {
        const float progress = elapsed / punch.seconds;
        punch.target->SetLocalScale(punch.ScaleAt(progress));
        if (punch.punchAction && progress > kPunchActionShare) {
            // The action is emptied before it is called, which keeps later frames from calling it
            // again.
            std::exchange(punch.punchAction, {})();
        }
        if (punch.progressAction) {
            // The share stays below 1, because the loop ends as soon as the full time has passed.
            punch.progressAction(progress);
        }
        co_await NextFrame();
    }
    // Every way out of the loop comes through here, so no target is left at a scale in between.
    rest();
}

Punch PlainPunch(Ref<Node> target, float scaleRatio, UIAnim::Callback punchAction,
                 UIAnim::ProgressMethod progressAction) {
    const UIAnimSettings& config = UIAnim::Config();
    return {target,     config.PunchScaleTime,  config.PunchScaleX,       config.PunchScaleY,
            scaleRatio, std::move(punchAction), std::move(progressAction)};
}

Punch Growth(Ref<Node> target, bool secondary, float scaleRatio, UIAnim::Callback punchAction,
             UIAnim::ProgressMethod progressAction) {
    const UIAnimSettings& config = UIAnim::Config();
    const float seconds = secondary ? config.ScaleUpTimeSecondary : config.ScaleUpTime;
    const Curve& curve = secondary ? config.ScaleUpSecondary : config.ScaleUp;
    // One curve serves both axes, so growth keeps the proportions, unlike a plain punch with its
    // two curves.
    return {target, seconds, curve, curve, scaleRatio, std::move(punchAction), std::move(progressAction)};
}

/// The way of one icon, in interface units: it bursts out sideways, and then homes in on the straight line.
class FlightPath {
public:
    FlightPath(float distance, float extraSeconds) {
        const float timeFactor = Random::Float(1 - kFlightTimeSpread, 1 + kFlightTimeSpread);
        const float reach = Random::Float(config.MinFlyingOffset, config.MaxFlyingOffset);
        const float usualReach = std::midpoint(config.MinFlyingOffset, config.MaxFlyingOffset);

        offset = Normalized(Vec3{Random::Float(-1, 1), Random::Float(-1, 1), 0}) * reach;
        // A wider burst takes longer in proportion. With offsets from 100 to 300 the usual reach
        // is 200, and a reach of 300 takes 1.5 times the curve's end time.
        burstSeconds = reach / usualReach * config.FlyingOffsetCurve1.EndTime();
        // Over 1000 units, with a factor of 1, a burst of 0.4 and nothing extra, this is 0.5 + 0.6
        // + 0.2 = 1.3 seconds. It needs `burstSeconds` from the line above.
        seconds =
            timeFactor * distance * kFlightSecondsPerUnit + kShortestFlightSeconds + extraSeconds + burstSeconds / 2;
    }

    float Seconds() const { return seconds; }
    // Fully opaque after a quarter of the burst, as 2 * sqrt(0.25) = 1.
    float AlphaAt(float elapsed) const { return Clamp01(2 * std::sqrt(elapsed / burstSeconds)); }

    Vec3 PositionAt(float elapsed, Vec3 from, Vec3 to) const {
        // The second curve covers the rest of the flight: with a burst of 0.4 in a flight of 1.4
        // seconds, 0.9 is halfway through it.
        const float sideways = elapsed < burstSeconds
                                   ? config.FlyingOffsetCurve1.Evaluate(elapsed / burstSeconds)
                                   : config.FlyingOffsetCurve2.Evaluate(InverseLerp(burstSeconds, seconds, elapsed));
        // The clamp keeps the straight part between the two ends, whatever the curve gives; only
        // the sideways part leaves the line.
        return glm::mix(from, to, Clamp01(config.FlyingLerpCurve.Evaluate(elapsed / seconds))) + sideways * offset;
    }

private:
    const UIAnimSettings& config = UIAnim::Config();
    Vec3 offset;
    float burstSeconds = 0;
    float seconds = 0;
};

/// The icon's local position when it lies over `node`.
Vec3 PlaceOver(const Node& node, const Image& icon) {
    // Going through the toast layer makes nodes under different cameras comparable, in the space
    // in which the icon is moved.
    return icon.GetNode().Parent()->PointToLocal(ToastSystem::PositionOver(node));
}

Routine Fly(AnimationChain* chain, Ref<Node> start, Ref<SinkEffect> sink, Ref<SpriteSet> frames, float extraSeconds) {
    const Ref<Image> icon = start && sink ? ToastSystem::GetFlyingItem() : nullptr;
    // With an end missing or the pool empty the step ends here, and the chain goes on with the
    // next one.
    if (!icon) {
        co_return;
    }

    const FlightPath path(glm::distance(PlaceOver(*start, *icon), PlaceOver(sink->GetNode(), *icon)), extraSeconds);
    const int frameCount = static_cast<int>(frames->Set.size());
    auto frame = static_cast<float>(Random::Int(0, frameCount));
    icon->SetEnabled(true);

    const float startTime = Time::Now();
    for (float elapsed = 0; elapsed < path.Seconds() && !chain->canceled; elapsed = Time::Now() - startTime) {
        if (!start || !sink || !icon) {
            // An end that vanishes in mid-flight gives the icon back without a bump.
            ToastSystem::ReturnFlyingItem(icon);
            co_return;
        }

        icon->SetSprite(frames->Get(RoundToInt(frame)));
        // Kept as a fraction, so that slow animations advance at all: 12 sprites a second at 60
        // frames a second adds 0.2 each time.
        frame = Repeat(frame + Time::Delta() * frames->FPS, static_cast<float>(frameCount - 1));

        // Both ends are read anew, so that the icon follows widgets that move.
        icon->SetColor(kWhite.WithAlpha(path.AlphaAt(elapsed)));
        icon->GetNode().SetLocalPosition(
            path.PositionAt(elapsed, PlaceOver(*start, *icon), PlaceOver(sink->GetNode(), *icon)));
        co_await NextFrame();
    }

    // A canceled flight also gets here, so the sink is bumped then as well.
    if (sink) {
        sink->Bump();
    }
    ToastSystem::ReturnFlyingItem(icon);
}

}  // namespace

UIAnim& UIAnim::PunchScale(Ref<Component> target, Callback punchAction, float scaleRatio) {
    return AppendOn(target, RunPunch(chain.get(), PlainPunch(NodeOf(target), scaleRatio, std::move(punchAction), {})));
}

UIAnim& UIAnim::PunchScale(Ref<Node> target, Callback punchAction, ProgressMethod progressAction, float scaleRatio) {
    Punch punch = PlainPunch(target, scaleRatio, std::move(punchAction), std::move(progressAction));
    // A node is no component and cannot host a routine, so the game controller does. RunPunch
    // notices by itself when the node is gone.
    return AppendOnGame(RunPunch(chain.get(), std::move(punch)));
}

UIAnim& UIAnim::ScaleUp(Ref<Component> target, Callback punchAction, float scaleRatio) {
    Punch growth = Growth(NodeOf(target), false, scaleRatio, std::move(punchAction), {});
    return AppendOn(target, RunPunch(chain.get(), std::move(growth)));
}

UIAnim& UIAnim::ScaleUpProgress(Ref<Component> target, ProgressMethod progress, float scaleRatio, bool secondary) {
    Punch growth = Growth(NodeOf(target), secondary, scaleRatio, {}, std::move(progress));
    return AppendOn(target, RunPunch(chain.get(), std::move(growth)));
}

UIAnim& UIAnim::FlyItem(Ref<Node> start, Ref<SinkEffect> end, Ref<SpriteSet> anim, float timeLengthOffset) {
    return AppendOnGame(Fly(chain.get(), start, end, anim, timeLengthOffset));
}

}  // namespace vt
