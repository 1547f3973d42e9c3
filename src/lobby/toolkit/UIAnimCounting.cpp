/*
 * Counts a number up or down in a label, alone or together with a slider or a callback. Each
 * public method packs its arguments into a Count and a `finish` action, and queues a routine built
 * on RunCount, which works out the value for each frame. `finish` is both the normal ending and a
 * cancel action, so the exact end value is shown either way.
 */
#include "framework/utilities/CodeExtensions.h"
#include "lobby/toolkit/AnimationChain.h"
#include "lobby/toolkit/UIAnim.h"
#include "lobby/toolkit/UIAnimSettings.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Time.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

/// A number on its way from one value to another, and the label that shows it.
struct Count {
    Ref<Text> label;
    std::string format;
    int64_t start = 0;
    int64_t end = 0;
    // At 0 or below, the length comes from the settings curve instead.
    float replacementTime = 0;
    bool sound = true;

    float Duration() const {
        // Counting down takes as long as counting up: 300 to 100 and 100 to 300 both look up 200.
        const auto difference = static_cast<float>(std::abs(end - start));
        return replacementTime > 0 ? replacementTime : UIAnim::Config().AmountDifferenceToTime.Evaluate(difference);
    }

    double ValueAt(float progress) const {
        const double share = UIAnim::Config().AmountSpeedOverNormalizedTime.Evaluate(progress);
        // From 100 to 300 with a share of 0.25 this gives 100 + 0.25 * 200 = 150. When counting
        // down the difference is negative, and the same sum falls.
        return static_cast<double>(start) + share * static_cast<double>(end - start);
    }

    void Show(int64_t value) const { UIAnim::ShowCount(label, format, value); }
};

using CountFrame = std::function<void(double value, float elapsed)>;

/// `finish` shows the exact end, which no frame lands on. A canceled chain leaves that to its cancel actions.
Routine RunCount(AnimationChain* chain, Count count, CountFrame onFrame, UIAnim::Callback finish) {
    if (count.sound) {
        Audio::Play(UIAnim::kCountingSound);
    }

    const float duration = count.Duration();
    const float startTime = Time::Now();
    // A duration of 0 skips the loop, and with it the division by the duration, and goes straight
    // to the end value.
    for (float elapsed = 0; elapsed < duration && !chain->canceled; elapsed = Time::Now() - startTime) {
        const double value = count.ValueAt(elapsed / duration);
        count.Show(RoundToInt64(value));
        // Gets the unrounded value, so that a slider can move smoothly between whole numbers.
        onFrame(value, elapsed);
        co_await NextFrame();
    }

    // Also reached when the chain is canceled, since that only ends the loop.
    if (count.sound) {
        Audio::Stop(UIAnim::kCountingSound);
    }
    if (!chain->canceled) {
        finish();
    }
}

/// The label swells as the count begins, and shrinks back towards its end. None in between.
std::optional<float> SwellAt(float elapsed, float duration) {
    const Curve& growing = UIAnim::Config().ScaleUpDuringCountingCurve;
    const Curve& shrinking = UIAnim::Config().ScaleDownDuringCountingCurve;

    // Shrinking is tested first and wins when the count is too short for both. With 0.2 seconds to
    // grow, 0.3 to shrink and a count of 0.4, shrinking starts at 0.4 - 0.3 = 0.1 and cuts the
    // growth short.
    if (const float shrinkStart = duration - shrinking.EndTime(); elapsed > shrinkStart) {
        return shrinking.Evaluate((elapsed - shrinkStart) / shrinking.EndTime());
    }
    if (elapsed < growing.EndTime()) {
        return growing.Evaluate(elapsed / growing.EndTime());
    }
    return std::nullopt;
}

Routine CountLabel(AnimationChain* chain, Count count, bool scaleUp, UIAnim::Callback finish) {
    if (!count.label) {
        co_return;
    }

    const Ref<Node> node = count.label->GetNode();
    // Read when the step is reached, after earlier steps have let go of the scale. The factors
    // multiply it, so a label that rests at another scale than 1 keeps its proportions.
    const Vec3 restScale = node->LocalScale();
    const auto swell = [=, duration = count.Duration()](double /*value*/, float elapsed) {
        if (const auto factor = SwellAt(elapsed, duration); factor && scaleUp && node) {
            node->SetLocalScale(restScale * *factor);
        }
    };
    co_await RunCount(chain, count, swell, finish);

    // Runs after a cancel too, as RunCount returns normally then. The node may have gone during
    // the count.
    if (node) {
        node->SetLocalScale(restScale);
    }
}

void MoveSlider(Ref<Slider> slider, double value) {
    if (slider) {
        slider->SetValue(static_cast<float>(value));
    }
}

Routine CountSlider(AnimationChain* chain, Count count, Ref<Slider> slider, UIAnim::Callback finish) {
    // A slider limited to whole numbers would jump during the count, so the limit is lifted here
    // and put back afterwards, also after a cancel.
    const bool hadWholeNumbers = slider && slider->HasWholeNumbers();
    if (hadWholeNumbers) {
        slider->SetWholeNumbers(false);
    }

    co_await RunCount(chain, count, [slider](double value, float /*elapsed*/) { MoveSlider(slider, value); }, finish);

    if (hadWholeNumbers && slider) {
        slider->SetWholeNumbers(true);
    }
}

}  // namespace

void UIAnim::ShowCount(Ref<Text> label, std::string_view format, int64_t value) {
    if (label) {
        // The currency format writes nothing for zero.
        const std::string text = Format(format, value);
        SetText(label, text.empty() ? "0" : text);
    }
}

UIAnim& UIAnim::NumericText(Ref<Text> text, std::string format, int64_t start, int64_t end, bool scaleUp, bool sound) {
    const Count count{.label = text, .format = std::move(format), .start = start, .end = end, .sound = sound};
    const auto finish = [count] { count.Show(count.end); };

    // Registered while the chain is being built, not when the step runs. A chain that is stopped
    // before it gets here still leaves the label at `end`.
    chain->chainCancelActions.emplace_back(finish);
    return AppendOn(text, CountLabel(chain.get(), count, scaleUp, finish));
}

UIAnim& UIAnim::SliderAndText(Ref<Slider> slider, Ref<Text> text, std::string format, int64_t start, int64_t end,
                              float replacementTime, bool sound) {
    const Count count{text, std::move(format), start, end, replacementTime, sound};
    const auto finish = [count, slider] {
        // The label may go while the chain runs on under another host; the end value is then not
        // written to the slider either.
        if (count.label) {
            count.Show(count.end);
            MoveSlider(slider, static_cast<double>(count.end));
        }
    };

    chain->chainCancelActions.emplace_back(finish);
    return AppendOn(text, CountSlider(chain.get(), count, slider, finish));
}

UIAnim& UIAnim::MethodAndText(NumberMethod method, Ref<Text> text, std::string format, int64_t start, int64_t end,
                              float replacementTime, bool sound) {
    const Count count{text, std::move(format), start, end, replacementTime, sound};
    const auto report = [method](double value, float /*elapsed*/) { method(RoundToInt64(value)); };
    const auto finish = [count, method] {
        // Once the label has gone, `method` is not called with the end value.
        if (count.label) {
            count.Show(count.end);
            method(count.end);
        }
    };

    chain->chainCancelActions.emplace_back(finish);
    return AppendOn(text, RunCount(chain.get(), count, report, finish));
}

}  // namespace vt
