/*
 * Builds chains of routines and runs them step by step. The builder methods queue steps; the first
 * one that goes through AppendOn also starts RunSteps on its host, which works the queue off from
 * the front. Two things are shared by all chains in one Chains system: the holds on counters, and
 * the chain whose stop is in force. A stopped chain rushes through its current step, drops the
 * rest and runs its cancel actions, which bring about the final state.
 */
#include "lobby/toolkit/UIAnim.h"

#include "framework/popups/PopupSystem.h"
#include "game/controller/Game.h"
#include "game/loading/SceneReadyMarker.h"
#include "lobby/toolkit/AnimationChain.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/UIAnimSettings.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Lists.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "rendering/DynamicTargetFPS.h"

namespace vt {
namespace {

constexpr float kHoldSeconds = 3;         ///< of real time, from the latest hold of any counter
constexpr float kSceneSettleSeconds = 2;  ///< for the loading screen to clear after the scene is ready
constexpr float kFreshHitSeconds = 0.3f;

/// What all chains share.
struct Chains : System {
    std::vector<UIAnim::BlockingType> blocks;
    float lastBlockTime = 0;
    /// The chain whose stop is in force. That lasts for a frame, in which every running chain is stepped once.
    std::shared_ptr<AnimationChain> cancelingChainAnim;
};

/// The holds in force. Asking is what makes them run out.
const std::vector<UIAnim::BlockingType>& CurrentHolds() {
    auto& chains = Engine::Use<Chains>();
    // There is one time for all holds, so a new hold on one counter also prolongs the others.
    if (Time::RealNow() > chains.lastBlockTime + kHoldSeconds) {
        chains.blocks.clear();
    }
    return chains.blocks;
}

bool IsStopped(const AnimationChain& chain) {
    const AnimationChain* stopper = Engine::Use<Chains>().cancelingChainAnim.get();
    // The chain that asked for the stop is spared, and so are those marked as not cancelable.
    return chain.cancelable && stopper != nullptr && stopper != &chain;
}

Routine RunSteps(std::shared_ptr<AnimationChain> chain) {
    while (!chain->steps.empty()) {
        Routine& step = chain->steps.front();
        // Once canceled, the step is driven on without waiting, all within this frame. A step that
        // loops without looking at `canceled` would therefore never let the frame end.
        while (step.Step()) {
            chain->canceled = chain->canceled || IsStopped(*chain);
            DynamicTargetFPS::SetFPSBoost();
            if (!chain->canceled) {
                co_await step.CurrentWait();
            }
        }

        // Tested after the step has ended, so that its own clean-up comes before the cancel
        // actions. The list is taken out of the chain first, and each action runs once.
        if (IsStopped(*chain)) {
            chain->steps.clear();
            for (const auto& action : std::exchange(chain->chainCancelActions, {})) {
                action();
            }
            co_return;
        }
        chain->steps.pop_front();
    }
}

Routine CallAtOnce(UIAnim::Callback callback) {
    callback();
    co_return;
}

void AppendRelease(AnimationChain& chain, const UIAnim::Callback& release) {
    // The release is queued as a step and kept as a cancel action as well. A chain that is stopped
    // later on runs it a second time.
    chain.steps.push_back(CallAtOnce(release));
    chain.chainCancelActions.push_back(release);
}

// Steps take the chain as a plain pointer. The chain owns its steps, so a shared pointer in one of
// them would be a cycle that keeps both alive; RunSteps holds the shared one while they run.
Routine WaitWhile(AnimationChain* chain, std::function<bool()> condition) {
    while (!chain->canceled && condition()) {
        co_await NextFrame();
    }
}

Routine WaitFrame() {
    co_await NextFrame();
}

Routine WaitFrameAndWhile(AnimationChain* chain, std::function<bool()> condition) {
    co_await NextFrame();
    co_await WaitWhile(chain, std::move(condition));
}

bool IsSceneLoading() {
    const Ref<SceneReadyMarker> marker = Singleton<SceneReadyMarker>::Instance();
    return marker && !marker->Ready;
}

Routine WaitSeconds(AnimationChain* chain, float seconds) {
    if (IsSceneLoading()) {
        co_await WaitWhile(chain, IsSceneLoading);
        // A delay of 0.5 that is reached during loading ends 2.5 seconds after the scene is ready.
        seconds += kSceneSettleSeconds;
    }
    co_await WaitWhile(chain, [start = Time::Now(), seconds] { return Time::Now() - start < seconds; });
}

Routine WaitForHit(AnimationChain* chain, Ref<SinkEffect> sink) {
    // A hit shortly before this step still counts: with a bump at 5.0, a step reached at 5.2 goes
    // on, while one reached at 5.4 waits for the next bump. The wait also ends when the sink is
    // gone.
    co_await WaitWhile(chain, [sink] { return sink && std::abs(Time::Now() - sink->LastBump) > kFreshHitSeconds; });
    co_await NextFrame();
}

Routine StopOthers(AnimationChain* chain, UIAnim::Callback callback) {
    ToastSystem::ReturnAllFlyingItem();
    Audio::Stop(UIAnim::kCountingSound);
    // The stop has to stay set across the wait, for the other chains to see it when they are
    // stepped. The callback runs after it has been lifted.
    Engine::Use<Chains>().cancelingChainAnim = chain->shared_from_this();
    co_await NextFrame();

    Engine::Use<Chains>().cancelingChainAnim.reset();
    if (callback) {
        callback();
    }
}

}  // namespace

UIAnim::UIAnim() : chain(std::make_shared<AnimationChain>()) {}

void UIAnim::Init() {
    Config();
}

const UIAnimSettings& UIAnim::Config() {
    return *Assets::Load<UIAnimSettings>("UIAnimationSettings");
}

bool UIAnim::IsBlocking(BlockingType counter) {
    return Holds(CurrentHolds(), counter);
}

void UIAnim::ReleaseHolds() {
    Engine::Use<Chains>().blocks.clear();
}

bool UIAnim::IsAnimating() const {
    return !chain->steps.empty();
}

bool UIAnim::IsCanceled() const {
    return chain->canceled;
}

UIAnim& UIAnim::Block(BlockingType counter) {
    auto& chains = Engine::Use<Chains>();
    AddIfMissing(chains.blocks, counter);
    chains.lastBlockTime = Time::RealNow();
    return *this;
}

UIAnim& UIAnim::UnBlock() {
    AppendRelease(*chain, [] { Engine::Use<Chains>().blocks.clear(); });
    return *this;
}

UIAnim& UIAnim::UnBlock(BlockingType counter) {
    AppendRelease(*chain, [counter] { std::erase(Engine::Use<Chains>().blocks, counter); });
    return *this;
}

UIAnim& UIAnim::UnCancellable() {
    // Holds for the whole chain, including steps queued before this call.
    chain->cancelable = false;
    return *this;
}

UIAnim& UIAnim::Delay(std::optional<float> seconds) {
    chain->steps.push_back(WaitSeconds(chain.get(), seconds.value_or(Config().DefaultAnimDelay)));
    return *this;
}

UIAnim& UIAnim::Target(Ref<Component> host) {
    return AppendOn(host, WaitFrame());
}

UIAnim& UIAnim::Action(std::function<void(UIAnim&)> callback) {
    return AppendOnGame(CallBack(chain.get(), std::move(callback)));
}

UIAnim& UIAnim::Routine(vt::Routine action) {
    return AppendOnGame(std::move(action));
}

UIAnim& UIAnim::StopAllChains(Callback callback) {
    return AppendOnGame(StopOthers(chain.get(), std::move(callback)));
}

UIAnim& UIAnim::WaitForAnimatorState(Ref<Animator> animator, float progress, std::string state) {
    return AppendOnGame(WaitFrameAndWhile(chain.get(), [animator, progress, state = std::move(state)] {
        if (!animator || !animator->IsRunning()) {
            return false;
        }
        // With a state named, progress counts only once the animator is in it; the time of any
        // other state is ignored. An animator that is gone or not running ends the wait.
        return (!state.empty() && !animator->IsIn(state)) || animator->NormalizedTime() < progress;
    }));
}

UIAnim& UIAnim::WaitForNoPopups() {
    return AppendOnGame(WaitFrameAndWhile(chain.get(), PopupSystem::ShowingPopup));
}

UIAnim& UIAnim::WaitForNoBlocking() {
    // Asking through CurrentHolds lets forgotten holds run out, so this wait cannot last for ever
    // on them.
    return AppendOnGame(WaitFrameAndWhile(chain.get(), [] { return !CurrentHolds().empty(); }));
}

UIAnim& UIAnim::WaitSinkEffect(Ref<SinkEffect> seffect) {
    return AppendOnGame(WaitForHit(chain.get(), seffect));
}

Routine UIAnim::CallBack(AnimationChain* chain, std::function<void(UIAnim&)> callback) {
    co_await NextFrame();
    // The handle shares this chain, so steps that the callback adds go to its end, behind those
    // already queued.
    UIAnim handle(chain->shared_from_this());
    callback(handle);
}

UIAnim& UIAnim::AppendOn(Ref<Component> host, vt::Routine step) {
    // Queued before the start, because RunSteps ends at once on an empty queue. Later calls only
    // queue: their hosts do not run the chain.
    chain->steps.push_back(std::move(step));
    if (!std::exchange(chain->processingChain, true) && host) {
        host->StartRoutine(RunSteps(chain));
    }
    return *this;
}

UIAnim& UIAnim::AppendOnGame(vt::Routine step) {
    return AppendOn(Singleton<Game>::Instance(), std::move(step));
}

}  // namespace vt
