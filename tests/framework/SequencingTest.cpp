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
    const WatchedTask task(Beat('a', Seconds(0.5f)), *owner);
    RunFrames(4);
    EXPECT_TRUE(task.IsActive());
    RunFrames();
    EXPECT_FALSE(task.IsActive());

    task.Cancel();
    RunSeconds(1);
    EXPECT_EQ(trace, "a0 ");
    EXPECT_FALSE(WatchedTask(Routine(), *owner).IsActive());
}

}  // namespace vt
