#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vt {

/// What a suspended routine waits for. No wait is over within the frame that began it, except that for the frame's
/// end.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;  ///< the length of the wait until Begin(), and then its deadline
    std::function<bool()> condition;
    int frame = 0;

    /// Starts counting from now. Doing so again changes nothing, so a routine may pass another's wait on.
    void Begin();
    bool IsOver() const;

    bool begun = false;
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Game time, which stops with the time scale.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tests `condition` once a frame. A condition that already holds costs no frame.
Wait Until(std::function<bool()> condition);

/// Work that spreads over frames. A routine does nothing until it is started on a component, awaited or stepped.
///
///     co_await Seconds(2);      // or any other Wait
///     co_await FadeOut();       // runs another routine to its end; neither entering nor leaving it costs a frame
///     co_await request;         // anything with IsDone(): a request, or the handle of a started routine
///     co_yield car;             // hands out a value and waits a frame
///     auto car = co_await LastValue<Ref<Car>>(SpawnCar());
///
/// A routine outlives the call that makes it: parameters go by value, and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// An empty routine, which is done from the start.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Runs to the next wait, whatever the last one asked for. False once the routine has ended.
    /// An exception ends the routine and comes out here.
    bool Step();
    /// Steps only when the current wait is over. For routines that their owner drives once a frame.
    bool StepWhenDue();
    /// Steps to the end at once, skipping every wait.
    void RunToEnd();

    bool IsDone() const;
    const Wait& CurrentWait() const;

    /// The value that the last step handed out; empty when it only waited.
    const std::any& Current() const;

    /// The latest value handed out by this routine or one that it awaited, when that is exactly a T.
    template <class T>
    std::optional<T> Last() const {
        const T* value = std::any_cast<T>(&LastValue());
        return value != nullptr ? std::optional(*value) : std::nullopt;
    }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame started) : frame(started) {}

    const std::any& LastValue() const;

    Frame frame;
};

/// Awaits a routine and gives the last value that it handed out.
template <class T>
struct LastValue {
    explicit LastValue(Routine source) : routine(std::move(source)) {}

    Routine routine;
};

class Routine::promise_type {
public:
    struct Pause {
        bool skipped = false;

        bool await_ready() const { return skipped; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };

    /// Lives in the awaiting routine's frame for as long as the inner routine runs.
    struct Nested {
        Routine inner;

        bool await_ready() const { return inner.IsDone(); }
        void await_suspend(Frame outer) { outer.promise().inner = &inner; }
        void await_resume() const;
    };

    template <class T>
    struct NestedForValue : Nested {
        std::optional<T> await_resume() const {
            Nested::await_resume();
            return this->inner.template Last<T>();
        }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause yield_value(std::any handedOut);
    Pause await_transform(Wait asked);
    Nested await_transform(Routine routine) { return {std::move(routine)}; }

    template <class T>
    NestedForValue<T> await_transform(vt::LastValue<T> request) {
        return {{std::move(request.routine)}};
    }

    template <std::copyable Request>
        requires requires(const Request& request) { request.IsDone(); }
    Pause await_transform(Request request) {
        return await_transform(Until([request = std::move(request)] { return request.IsDone(); }));
    }

private:
    friend class Routine;

    /// Runs to the next wait, keeping any exception in `failure`. False at the end.
    bool Advance();

    Routine* inner = nullptr;
    Wait wait;
    std::any value;
    bool valueIsCurrent = false;
    std::exception_ptr failure;
};

struct RunningRoutine;

/// Refers to a routine that was started on a component. It is safe to keep and use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> started) : running(std::move(started)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }

    /// A routine that stops itself runs on to its next wait, and no further.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace vt
