/*
 * Runs a drift challenge on timers that the markers hold. Driving through a marker sets its timer;
 * OnFrame runs the timers down, and once a frame begins with all of them above zero, Complete
 * starts the Reward routine, counts the payout and adds the bonus time. Rewarding blocks both new
 * lighting and the countdown until the routine ends in Rearm, which readies the markers or, after
 * the last payout, switches them off.
 */
#include "race/track/donut/DonutStage.h"

#include "car/Car.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "platform/animation/Animator.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/EmotionMarker.h"
#include "race/track/donut/DonutIndicator.h"

namespace vt {

VT_CLASS(DonutStage, MPBehaviour, multiton, ActivatedTime, ActivationCount, ActivatedMaterial, DeactivatedMaterial,
         BonusTime, CountGroup, CountText);

namespace {

constexpr int kBlinks = 5;
constexpr float kShortestBlinkSeconds = 0.1f;
constexpr float kFirstBlinkExtraSeconds = 0.2f;
constexpr float kRestSeconds = 0.25f;
constexpr float kTokenShownSeconds = 0.5f;

}  // namespace

void DonutStage::OnStart() {
    // Reset has to see the cleared count, because Rearm shows the markers only while Rewarded is
    // below ActivationCount.
    Rewarded = 0;
    Reset();
    if (CountGroup) {
        CountGroup->SetCamera(Game::MainCamera());
        CountGroup->GetNode().SetActive(ActivationCount > 0);
    }
    ShowCount();
}

void DonutStage::Reset() {
    Rearm();
    StopAllRoutines();
}

void DonutStage::OnFrame() {
    // The order matters: DimIndicators changes the timers, so the two tests before it leave them
    // untouched during a reward and after the last payout.
    if (Rewarded < ActivationCount && !Rewarding && DimIndicators()) {
        Complete();
    }
}

bool DonutStage::DimIndicators() {
    bool allWereLit = true;
    for (const Ref<DonutIndicator>& indicator : Indicators) {
        if (indicator->Activated > 0) {
            indicator->Activated -= Time::Delta();
            indicator->ShowLit(indicator->Activated > 0);
        } else {
            // There is no early return here, since the markers after this one must still lose
            // their time in this frame.
            allWereLit = false;
        }
    }
    return allWereLit;
}

void DonutStage::Complete() {
    StartRoutine(Reward());
    ++Rewarded;
    ShowCount();

    Singleton<CoreDrivingUI>::DoIfNotNull([this](const CoreDrivingUI& display) {
        SetText(display.TimeBonusText, "+" + LHelp::FormatRaceTime(BonusTime));
        display.TimeBonusAnimator->Trigger("Show");
    });
    if (const Ref<Car> car = ZoneRace::CurrentPlayerCar()) {
        car->AddRequirementTime(BonusTime);
    }
}

Routine DonutStage::Reward() {
    Rewarding = true;
    GrantToken();

    for (int blink = 0; blink < kBlinks; ++blink) {
        for (const Ref<DonutIndicator>& indicator : Indicators) {
            indicator->ShowLit(blink % 2 == 1);
        }
        // The waits shrink from 0.3 to 0.2, 0.167, 0.15 and 0.14 seconds, while the markers go
        // dark, lit, dark, lit, dark. With the rest that follows, a reward lasts about 1.2
        // seconds.
        co_await Seconds(kFirstBlinkExtraSeconds / static_cast<float>(blink + 1) + kShortestBlinkSeconds);
    }
    co_await Seconds(kRestSeconds);
    Rearm();
}

void DonutStage::GrantToken() const {
    if (const Ref<Car> car = ZoneRace::CurrentPlayerCar()) {
        ++car->CollectedEventTokens;
    }
    if (const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance(); display && Game::uniRewards) {
        display->emotionMarkers.at(0)->SetEmotion(Game::uniRewards->Get(UniIDs::Event1), "", kTokenShownSeconds);
        display->AddCollectible(UniIDs::Event1);
    }
}

void DonutStage::Rearm() {
    Rewarding = false;
    for (const Ref<DonutIndicator>& indicator : Indicators) {
        indicator->Activated = 0;
        indicator->ShowLit(false);
        indicator->GetNode().SetActive(Rewarded < ActivationCount);
    }
}

void DonutStage::ShowCount() const {
    if (CountText) {
        SetText(CountText, fmt::format("{}/{}", Rewarded, ActivationCount));
    }
}

}  // namespace vt
