#include "framework/utilities/LHelp.h"
#include "framework/utilities/WatchedTask.h"
#include "platform/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

std::string trace;

/// Notes its name and the frame before and after one wait.
Routine Beat(char name, Wait wait = NextFrame()) {
    trace += fmt::format("{}{} ", name, Time::Frame());
    co_await wait;
    trace += fmt::format("{}{} ", name, Time::Frame());
}

/// Steps once a frame, `count` times after an optional first wait, and then ends.
Routine Frames(int count, Wait first = NextFrame()) {
    if (count == 0) {
        co_return;
    }
    co_await first;
    for (int step = 1; step < count; ++step) {
        co_await NextFrame();
    }
}

}  // namespace

class Sequencing : public EngineTest {
protected:
    Sequencing() { trace.clear(); }

    std::string Run(Routine routine) {
        trace.clear();
        owner->StartRoutine(std::move(routine));
        RunFrames(100);
        return trace;
    }

    Ref<Component> owner = Node::Create("Owner")->Add<Component>();
};

TEST_F(Sequencing, RunsRoutinesInTurnSideBySideOrStaggered) {
    EXPECT_EQ(Run(LHelp::ForSequence(RoutineList(Beat('a'), Beat('b')))), "a0 a1 b1 b2 ");
    EXPECT_EQ(Run(LHelp::ForParallel(RoutineList(Beat('a'), Beat('b')))), "a100 b100 a101 b101 ");
    EXPECT_EQ(Run(LHelp::ForParallel(RoutineList(Beat('a', Seconds(0.11f)), Beat('b')))), "a200 b207 a208 b208 ");
    EXPECT_EQ(Run(LHelp::ForParallel(0.11f, RoutineList(Beat('a', Seconds(9)), Beat('b')))), "a301 a302 b307 b308 ");
}

TEST_F(Sequencing, AWatchedTaskIsActiveOnlyWhileItsRoutineKeepsStepping) {
    enum class Stop { None, ByCancel, BySwitchingOff };
    struct Case {
        const char* story;
        Routine (*routine)();
        Stop stop;           ///< at frame 6
        const char* active;  ///< whether the task is active, frame by frame from its start
    };
    // Each step of the routine is a heartbeat, and the task is active until five frames have passed without one.
    const Case cases[] = {
        {"steps every frame for ten frames", [] { return Frames(10); }, Stop::None, "xxxxxxxxxxxxxx......"},
        {"waits for eleven and a half frames, then steps for four",
         [] { return Frames(4, Seconds(11.5f * kFrameSeconds)); }, Stop::None, "xxxxx.......xxxxxxx....."},
        {"ends in its first step", [] { return Frames(0); }, Stop::None, "...................."},
        {"has no body", [] { return Routine(); }, Stop::None, "...................."},
        {"is cancelled", [] { return Frames(100); }, Stop::ByCancel, "xxxxxxxxxxx........."},
        {"loses its owner's node", [] { return Frames(100); }, Stop::BySwitchingOff, "xxxxxxxxxxx........."},
    };
    for (const Case& test : cases) {
        const Ref<Component> runner = Node::Create("Runner")->Add<Component>();
        const WatchedTask task(test.routine(), *runner);
        std::string active;
        for (size_t frame = 0; frame < std::string_view(test.active).size(); ++frame) {
            if (frame == 6 && test.stop == Stop::ByCancel) {
                task.Cancel();
            } else if (frame == 6 && test.stop == Stop::BySwitchingOff) {
                runner->GetNode().SetActive(false);
            }
            active += task.IsActive() ? 'x' : '.';
            RunFrames();
        }
        EXPECT_EQ(active, test.active) << test.story;
    }
}

}  // namespace vt
