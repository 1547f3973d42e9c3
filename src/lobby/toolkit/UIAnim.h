#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Ref.h"

namespace vt {

class Animator;
class Component;
class Node;
class Routine;
class SinkEffect;
class Slider;
class SpriteSet;
class Text;
class UIAnimSettings;
struct AnimationChain;

/// A chain of small interface animations that run one after another. It is a handle: copies share the chain, which
/// goes on running when the last of them is gone.
///
///     UIAnim().Block(HC).Delay(0.5f).NumericText(label, "{0}", before, now).UnBlock(HC).PunchScale(label);
///
/// The first step that names a host starts the chain there at once, and the chain stops with that host. It runs once:
/// a step that is added after it has run out is never reached.
class UIAnim {
public:
    /// The on-screen counters that can be held at their old value while a reward is on its way.
    enum class BlockingType : int32_t { SC, HC, Trophy, Energy, THToken };

    using Callback = std::function<void()>;
    using NumberMethod = std::function<void(int64_t value)>;
    using ProgressMethod = std::function<void(float share)>;

    static constexpr std::string_view kCountingSound = "NumberSmallChange";

    UIAnim();

    /// Loads the settings ahead of their first use.
    static void Init();
    static const UIAnimSettings& Config();

    /// A view that writes the counter keeps its old text while this holds. Holds that nobody releases run out.
    static bool IsBlocking(BlockingType counter);
    /// Lets every counter show its value now, for a reward whose flight will not come.
    static void ReleaseHolds();

    /// Writes a value as a count would. None for the label is ignored.
    static void ShowCount(Ref<Text> label, std::string_view format, int64_t value);

    /// True while steps are left, even if the host has gone.
    bool IsAnimating() const;
    /// A routine of the caller's that waits in a loop must look at this: a canceled chain skips every wait.
    bool IsCanceled() const;

    // These do not start the chain.

    /// Takes effect at once, for the whole game.
    UIAnim& Block(BlockingType counter);
    /// Releases the holds of every chain; also when this one is canceled.
    UIAnim& UnBlock();
    UIAnim& UnBlock(BlockingType counter);
    UIAnim& UnCancellable();
    /// Counts from the moment at which the scene is ready.
    UIAnim& Delay(std::optional<float> seconds = std::nullopt);

    // These start it on their host, label or target. A format takes the value as "{0}".

    /// Waits a frame.
    UIAnim& Target(Ref<Component> host);
    UIAnim& NumericText(Ref<Text> text, std::string format, int64_t start, int64_t end, bool scaleUp = false,
                        bool sound = true);
    /// A `replacementTime` above 0 is the length in seconds, which otherwise follows from the difference.
    UIAnim& SliderAndText(Ref<Slider> slider, Ref<Text> text, std::string format, int64_t start, int64_t end,
                          float replacementTime = -1, bool sound = true);
    UIAnim& MethodAndText(NumberMethod method, Ref<Text> text, std::string format, int64_t start, int64_t end,
                          float replacementTime = -1, bool sound = true);
    /// The target comes to rest at scale 1. `punchAction` is called once, early in the movement.
    UIAnim& PunchScale(Ref<Component> target, Callback punchAction = {}, float scaleRatio = 1);
    UIAnim& ScaleUp(Ref<Component> target, Callback punchAction = {}, float scaleRatio = 1);
    UIAnim& ScaleUpProgress(Ref<Component> target, ProgressMethod progress = {}, float scaleRatio = 1,
                            bool secondary = false);

    // These start it on the game controller.

    UIAnim& PunchScale(Ref<Node> target, Callback punchAction = {}, ProgressMethod progressAction = {},
                       float scaleRatio = 1);
    /// Waits a frame first.
    UIAnim& Action(std::function<void(UIAnim& chain)> callback);
    UIAnim& Routine(vt::Routine action);
    /// Cuts every other cancelable chain short, leaving its labels and counters at their final values.
    UIAnim& StopAllChains(Callback callback = {});
    /// With no state named, waits for whichever is playing.
    UIAnim& WaitForAnimatorState(Ref<Animator> animator, float progress = 1, std::string state = {});
    UIAnim& WaitForNoPopups();
    UIAnim& WaitForNoBlocking();
    /// Flies one icon of the toast layer's pool into the sink. With none free, nothing happens.
    UIAnim& FlyItem(Ref<Node> start, Ref<SinkEffect> end, Ref<SpriteSet> anim, float timeLengthOffset = 0);
    /// Waits until the sink has just been hit.
    UIAnim& WaitSinkEffect(Ref<SinkEffect> seffect);

private:
    explicit UIAnim(std::shared_ptr<AnimationChain> existing) : chain(std::move(existing)) {}

    static vt::Routine CallBack(AnimationChain* chain, std::function<void(UIAnim&)> callback);

    UIAnim& AppendOn(Ref<Component> host, vt::Routine step);
    UIAnim& AppendOnGame(vt::Routine step);

    std::shared_ptr<AnimationChain> chain;
};

}  // namespace vt
