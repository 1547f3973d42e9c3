/*
 * Turns the wheel popup through one coroutine and lays out its rewards when a profile is assigned.
 * OnSpinDown starts Spin, which winds the wheel up until OnSpinUp sets released, then follows
 * SpinProgress and eases onto a segment. The flags spinning and released link the button handlers,
 * the coroutine and the highlights, so the order in which they change matters. SetAngle keeps the
 * angle wrapped, and GetSelected derives the segment from it for both ticks and lights.
 */
#include "events/wheel/PopupLuckyWheel.h"

#include <cmath>

#include "framework/popups/PopupSpecialReward.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

// singleton and popup must stay in this list, since MPBehaviour wires only capabilities that are
// listed.
VT_CLASS(PopupLuckyWheel, MPBehaviour, singleton, popup, Spinner, SpinnerBlurs, MaxBlurSpeed, AlignSpeed, AlignCurve,
         MaxSpeed, LoadSpeed, TimeRange, SpinProgress, HighLights, RewardPositions, rewards, LastClaimed, ScaleUpCurve,
         GemScaleUpCurve, Chances);
VT_METHODS(PopupLuckyWheel, OnSpinDown, OnSpinUp, OnChances, OnClose);

namespace {

constexpr float kTurn = 360;
constexpr float kWindUpShare = 0.3f;  ///< of LoadSpeed, that a held wheel settles at
constexpr float kWindUpSmoothSeconds = 0.85f;
constexpr float kWindUpRate = 100;  ///< degrees a second, each second
constexpr int kFramesBetweenTicks = 3;
constexpr float kSettledDegrees = 1;
constexpr float kHighlightFadePerSecond = 3;
constexpr float kPopInDelaySeconds = 0.3f;
constexpr float kPopInSeconds = 0.2f;

float Wrapped(float degrees) {
    return Repeat(degrees, kTurn);
}

// The shorter way round: 0 and 7 differ by 7, but min(7, 8 - 7) gives 1.
int SegmentDistance(int a, int b) {
    const int apart = std::abs(a - b) % PopupLuckyWheel::kSegments;
    return std::min(apart, PopupLuckyWheel::kSegments - apart);
}

}  // namespace

void PopupLuckyWheel::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    SetBlur(0);
    UpdateHighlights(0, 0);

    for (size_t i = 0; i < rewards.size(); ++i) {
        Rect& view = *rewards[i];
        if (i < RewardPositions.size()) {
            view.SetAnchoredPosition(RewardPositions[i]);
        }
        // Resets a scale that an unfinished pop-in may have left, before PopIn takes over the
        // claimed view.
        view.GetNode().SetLocalScale(Vec3{1});
        if (static_cast<int32_t>(i) == LastClaimed) {
            StartRoutine(PopIn(Ref<Rect>(view)));
        }
    }
    if (Chances) {
        Chances->SetActive(Game::settings().CNVersion);
    }
    popup.HideDelegate = [this] { CleanAssignment(); };
}

// Hides the view, waits, then scales it up. A block or an open special reward popup is polled each
// frame until it ends; with neither at the start, a fixed 0.3 seconds passes instead.
Routine PopupLuckyWheel::PopIn(Ref<Rect> view) {
    view->GetNode().SetActive(false);
    const auto holding = [] {
        const Ref<PopupSpecialReward> special = Singleton<PopupSpecialReward>::Instance();
        const bool showsSpecial = special && special->popup.canvas && special->popup.canvas->IsEnabled();
        return UIAnim::IsBlocking(UIAnim::BlockingType::HC) || UIAnim::IsBlocking(UIAnim::BlockingType::SC) ||
               showsSpecial;
    };
    if (holding()) {
        while (holding()) {
            co_await NextFrame();
        }
    } else {
        co_await Seconds(kPopInDelaySeconds);
    }

    view->GetNode().SetActive(true);
    for (float elapsed = 0; elapsed < kPopInSeconds; elapsed += Time::Delta()) {
        view->GetNode().SetLocalScale(Vec3{ScaleUpCurve.Evaluate(elapsed / kPopInSeconds)});
        co_await NextFrame();
    }
    view->GetNode().SetLocalScale(Vec3{1});
}

void PopupLuckyWheel::OnSpinDown() {
    released = false;
    // A press during a spin clears released, which darkens the highlights, but starts no second
    // routine.
    if (!spinning) {
        StartRoutine(Spin());
    }
    spinning = true;
}

void PopupLuckyWheel::OnSpinUp() {
    if (IsAssigned() && spinning) {
        released = true;
    }
}

void PopupLuckyWheel::OnClose() {
    popup.popupSystem->HideAllPopups();
}

// The index falls as the angle rises: 45 degrees gives k = 0 and segment 7, 90 gives k = 1 and
// segment 6. Rounding can yield k = 8, as at 30 degrees (345 / 45); the double modulo turns the
// resulting -1 into 7.
int PopupLuckyWheel::GetSelected() const {
    const float nearest = Round(Wrapped(angle - kSegmentDegrees) / kSegmentDegrees);
    const int k = static_cast<int>(nearest);
    return ((kSegments - 1 - k) % kSegments + kSegments) % kSegments;
}

void PopupLuckyWheel::SetAngle(float degrees) {
    angle = Wrapped(degrees);
    Spinner->GetNode().SetLocalRotation(glm::angleAxis(glm::radians(angle), Vec3{0, 0, 1}));
}

void PopupLuckyWheel::SetBlur(float level) const {
    if (SpinnerBlurs.empty()) {
        return;
    }
    const int last = static_cast<int>(SpinnerBlurs.size()) - 1;
    // With three pictures and level 0.7, x is 1.4: the alphas become 0, 0.6 and 0.4, then picture
    // 1 is raised to 1.
    const float x = static_cast<float>(last) * std::max(0.0f, level);
    for (int i = 0; i <= last; ++i) {
        SpinnerBlurs[i]->SetAlpha(Clamp01(1 - std::abs(static_cast<float>(i) - x)));
    }
    // Keeps one picture opaque even where x lies far past the last one and the loop has set every
    // alpha to 0.
    SpinnerBlurs[std::clamp(RoundToInt(x), 0, last)]->SetAlpha(1);
}

void PopupLuckyWheel::UpdateHighlights(float turnedDegrees, float seconds) const {
    if (!spinning || !released) {
        for (const Ref<Image>& light : HighLights) {
            light->SetAlpha(0);
        }
        return;
    }

    const float share = currentSpeed / MaxSpeed;
    // Squaring drops the sign of the speed. Full speed gives 0, half speed 0.375, standstill 0.5.
    const float brightness = Clamp01(1 - share * share) / 2;
    const int selected = GetSelected();
    for (int i = 0; i < std::ssize(HighLights); ++i) {
        Image& light = *HighLights[i];
        const float apart = static_cast<float>(SegmentDistance(i, selected)) * kSegmentDegrees;
        // A fast frame can skip segments: a turn of 100 degrees lights those up to two away, on
        // both sides.
        if (i == selected || apart < std::abs(turnedDegrees)) {
            light.SetAlpha(brightness);
        } else if (light.GetColor().a > 0) {
            light.SetAlpha(std::max(0.0f, light.GetColor().a - kHighlightFadePerSecond * seconds));
        }
    }
}

Routine PopupLuckyWheel::Spin() {
    ReAssign();
    currentSpeed = LoadSpeed;
    SetBlur(0);
    UpdateHighlights(0, 0);

    // Held, the wheel winds up slowly.
    float windUp = 0;
    while (!released) {
        const float seconds = Time::Delta();
        currentSpeed = Damp(currentSpeed, kWindUpShare * LoadSpeed, windUp, kWindUpSmoothSeconds, seconds, kWindUpRate);
        SetAngle(angle + currentSpeed * seconds);
        co_await NextFrame();
    }

    NotifyChange(AssignedTo());
    SetPreventClosing(true);
    const float spinSeconds = spinTimes.Float(TimeRange.x, TimeRange.y);
    const float start = Time::Now();
    int lastSelected = GetSelected();
    int framesSinceTick = 0;

    for (float elapsed = 0; elapsed < spinSeconds; elapsed = Time::Now() - start) {
        const float seconds = Time::Delta();
        currentSpeed = -SpinProgress.Evaluate(elapsed / spinSeconds) * MaxSpeed;
        const float turned = currentSpeed * seconds;
        float next = Wrapped(angle + turned);

        // Stored before the node turns, so that GetSelected judges the free turn without the
        // alignment below.
        angle = next;
        ++framesSinceTick;
        if (const int selected = GetSelected(); selected != lastSelected) {
            // Noted even when no tick sounds, so a segment passed too soon after the last tick is
            // not made up later.
            lastSelected = selected;
            if (framesSinceTick > kFramesBetweenTicks) {
                Audio::Play("TapDown");
                framesSinceTick = 0;
            }
        }

        // Slow, the wheel is drawn onto the nearest segment.
        const float target = Round(next / kSegmentDegrees) * kSegmentDegrees;
        const float pull = Clamp01(AlignCurve.Evaluate(Clamp01(1 - std::abs(currentSpeed / AlignSpeed))));
        // With next at 100 the target is 90, and a pull of 0.5 gives 95.
        next += AngleDelta(next, target) * pull;
        SetAngle(next);
        SetBlur(std::abs(currentSpeed / MaxBlurSpeed));
        UpdateHighlights(turned, seconds);

        const bool settled =
            std::abs(AngleDelta(angle, Round(angle / kSegmentDegrees) * kSegmentDegrees)) < kSettledDegrees;
        if (std::abs(turned) < kSettledDegrees && settled) {
            break;
        }
        co_await NextFrame();
    }

    currentSpeed = 0;
    // With the speed at 0 and both flags still set, this leaves the selected segment lit at 0.5.
    // Clearing spinning first would darken them all.
    UpdateHighlights(0, 0);
    SetBlur(0);
    spinning = false;
    SetPreventClosing(false);
    // Follows the clearing of spinning, so that views asking IsSpinning() as they redraw see a
    // finished spin.
    NotifyChange(AssignedTo());
}

void PopupLuckyWheel::SetPreventClosing(bool prevented) const {
    if (popup.popupSystem) {
        popup.popupSystem->PreventClosing = prevented;
    }
}

}  // namespace vt
