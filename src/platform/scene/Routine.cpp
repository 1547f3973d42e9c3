/*
 * Drives coroutines that spread their work over frames. StepWhenDue checks the wait of the
 * innermost routine and, once it is over, Step calls Advance, which resumes that routine and
 * carries on outwards as routines end, until one of them waits. An exception is kept in the
 * promise of the routine it ended; Step throws it to the driver, while an awaiting routine
 * receives it through Nested::await_resume.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Time.h"

namespace vt {
namespace {

const Wait kNoWait;
const std::any kNoValue;

}  // namespace

void Wait::Begin() {
    if (std::exchange(begun, true)) {
        return;
    }

    frame = Time::Frame();
    if (kind == Kind::GameTime) {
        // Turns the length into a deadline: 2 seconds begun at game time 10 become 12. The begun
        // flag keeps this from being added twice.
        seconds += Time::state.game;
    } else if (kind == Kind::RealTime) {
        seconds += Time::state.real;
    }
}

bool Wait::IsOver() const {
    // Even Seconds(0) therefore lasts until a later frame.
    if (frame == Time::Frame()) {
        return false;
    }

    switch (kind) {
        case Kind::GameTime:
            return Time::state.game >= seconds;
        case Kind::RealTime:
            return Time::state.real >= seconds;
        case Kind::Condition:
            return condition();
        default:
            return true;
    }
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Routine& Routine::operator=(Routine other) noexcept {
    // The old frame leaves with the parameter, whose destructor destroys it.
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

bool Routine::Step() {
    if (IsDone()) {
        return false;
    }

    // The step may move this Routine, when it adds to the list that holds it.
    promise_type& promise = frame.promise();
    const bool goesOn = promise.Advance();
    if (promise.failure) {
        std::rethrow_exception(promise.failure);
    }
    return goesOn;
}

bool Routine::StepWhenDue() {
    const Wait& wait = CurrentWait();
    // A routine that has not started yet has a wait that never began, so it steps at once. So does
    // an ended one, for which Step returns false.
    return !wait.begun || wait.IsOver() ? Step() : true;
}

void Routine::RunToEnd() {
    while (Step()) {
    }
}

bool Routine::IsDone() const {
    return !frame || frame.done();
}

const Wait& Routine::CurrentWait() const {
    if (IsDone()) {
        return kNoWait;
    }
    const promise_type& promise = frame.promise();
    return promise.inner != nullptr ? promise.inner->CurrentWait() : promise.wait;
}

const std::any& Routine::Current() const {
    return frame && frame.promise().valueIsCurrent ? frame.promise().value : kNoValue;
}

const std::any& Routine::LastValue() const {
    return frame ? frame.promise().value : kNoValue;
}

void Routine::promise_type::Nested::await_resume() const {
    // An empty routine counts as done and gets here without a frame.
    if (inner.frame && inner.frame.promise().failure) {
        std::rethrow_exception(inner.frame.promise().failure);
    }
}

Routine::promise_type::Pause Routine::promise_type::yield_value(std::any handedOut) {
    // An empty value leaves the previous one in place for LastValue(), while Current() shows
    // nothing.
    valueIsCurrent = handedOut.has_value();
    if (valueIsCurrent) {
        value = std::move(handedOut);
    }
    return await_transform(NextFrame());
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait asked) {
    if (asked.kind == Wait::Kind::Condition && asked.condition()) {
        return {.skipped = true};
    }

    wait = std::move(asked);
    wait.Begin();
    return {};
}

bool Routine::promise_type::Advance() {
    const Frame self = Frame::from_promise(*this);
    valueIsCurrent = false;

    while (true) {
        if (inner != nullptr) {
            promise_type& nested = inner->frame.promise();
            if (nested.Advance()) {
                if ((valueIsCurrent = nested.valueIsCurrent)) {
                    // Passed outwards level by level, so the outermost routine also shows what a
                    // nested one handed out.
                    value = nested.value;
                }
                return true;
            }
            // Cleared before the resume, which destroys the awaited Routine that this points to. A
            // leftover pointer would also look like a new await below.
            inner = nullptr;
        }

        self.resume();
        // A routine that is now set was awaited during this resume. The loop starts it in the same
        // step, so entering it costs no frame.
        if (inner == nullptr) {
            return !self.done();
        }
    }
}

}  // namespace vt
