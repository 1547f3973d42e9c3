#include "framework/utilities/CountDownTimers.h"

#include <algorithm>
#include <vector>

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/scene/Engine.h"

namespace vt {
namespace {

struct CountDownTimer {
    Ref<Component> unique;
    DateTime endTime;
    std::function<void()> tickCallback;
    std::function<void()> endCallback;
    bool ended = false;
};

std::vector<CountDownTimer> timers;
RoutineHandle ticker;
const bool restoresTimers = Engine::RestoreAtEnd(timers, ticker);

void RunPass() {
    const DateTime now = GamePlayer::Now();

    // By index and on copies, because a callback may register. An end action that registers its own label again
    // replaces the entry, mark and all, so the new countdown survives.
    for (size_t i = 0; i < timers.size(); ++i) {
        timers[i].ended = now >= timers[i].endTime;
        const CountDownTimer timer = timers[i];
        if (timer.unique) {
            timer.unique->Guard(timer.ended ? timer.endCallback : timer.tickCallback);
        }
    }
    std::erase_if(timers, [](const CountDownTimer& timer) { return timer.ended || !timer.unique; });
}

Routine UpdateCo() {
    while (true) {
        co_await Seconds(1);
        RunPass();
    }
}

}  // namespace

void CountDownTimers::Register(Ref<Component> owner, DateTime endTime, std::function<void()> tickCallback,
                               std::function<void()> endCallback) {
    const auto existing = std::ranges::find(timers, owner, &CountDownTimer::unique);
    if (GamePlayer::Now() > endTime) {
        // Its earlier countdown stops too, or it would go on writing over what the owner shows now. The entry goes
        // at the next pass, so that a pass under way keeps its place in the list.
        if (existing != timers.end()) {
            existing->unique = {};
        }
        return;
    }

    CountDownTimer& timer = existing != timers.end() ? *existing : timers.emplace_back();
    timer = {owner, endTime, std::move(tickCallback), std::move(endCallback)};

    if (!ticker.IsRunning()) {
        ticker = Game::RunAcrossScenes(UpdateCo());
    }
}

}  // namespace vt
