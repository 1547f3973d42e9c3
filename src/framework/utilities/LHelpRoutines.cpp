/*
 * Combines routines into one that a caller can await, either one after another or side by side
 * until all are done.
 */
#include "framework/utilities/LHelp.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

bool AllDone(const std::vector<Routine>& routines) {
    return std::ranges::all_of(routines, &Routine::IsDone);
}

}  // namespace

Routine LHelp::ForSequence(std::vector<Routine> routines) {
    for (Routine& routine : routines) {
        co_await std::move(routine);
    }
}

Routine LHelp::ForParallel(std::vector<Routine> routines) {
    while (!AllDone(routines)) {
        for (Routine& routine : routines) {
            if (!routine.Step()) {
                continue;
            }

            // A yielded value is passed up to whoever steps the combined routine; the routines
            // further down the list get their turn once it resumes.
            if (routine.Current().has_value()) {
                co_yield routine.Current();
            } else if (routine.CurrentWait().kind != Wait::Kind::Frame) {
                co_await routine.CurrentWait();
            }
        }
        co_await NextFrame();
    }
}

Routine LHelp::ForParallel(float offset, std::vector<Routine> routines) {
    const float start = Time::Now();
    while (!AllDone(routines)) {
        for (size_t i = 0; i < routines.size(); ++i) {
            // The comparison is strict, so even routine 0 waits until the clock has moved on from
            // `start`.
            if (Time::Now() - start > offset * static_cast<float>(i)) {
                routines[i].Step();
            }
        }
        co_await NextFrame();
    }
}

}  // namespace vt
