#include "platform/scene/Time.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

std::vector<int> marks;

Routine MarkAround(Wait wait) {
    marks.push_back(Time::Frame());
    co_await wait;
    marks.push_back(Time::Frame());
}

Routine CountTo(int last) {
    for (int i = 1; i <= last; ++i) {
        co_yield i;
    }
    co_await Seconds(100);
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("out of fuel");
}

Routine Double(Routine counter) {
    co_yield 2 * (co_await LastValue<int>(std::move(counter))).value_or(-1);
}

Routine Recover() {
    try {
        co_await Fail();
    } catch (const std::runtime_error&) {
        marks.push_back(-1);
    }
    co_await Fail();
    marks.push_back(-2);
}

Routine AfterAFrame(std::function<void()> action) {
    const std::string local = "long enough to live on the heap";
    co_await NextFrame();
    action();
    marks.push_back(static_cast<int>(local.size()));
    co_await NextFrame();
    marks.push_back(-1);
}

Routine Join(RoutineHandle other) {
    co_await other;
    marks.push_back(-Time::Frame());
}

}  // namespace

class Routines : public EngineTest {
protected:
    Routines() { marks.clear(); }

    Ref<Probe> owner = Spawn("Probe:")->Get<Probe>();
};

TEST_F(Routines, StartAtOnceAndWaitAsAsked) {
    struct Case {
        Wait wait;
        int frames;
    };
    Time::SetScale(0.5f);
    for (const auto& [wait, frames] : {Case{NextFrame(), 1}, Case{EndOfFrame(), 1}, Case{RealSeconds(0.11f), 7},
                                       Case{Seconds(0.11f), 14}, Case{Until([] { return true; }), 0}}) {
        marks.clear();
        owner->StartRoutine(MarkAround(wait));
        RunFrames(20);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[1] - marks[0], frames);
    }
}

TEST_F(Routines, StartedInAFrameStepGoOnInTheNextFrameAndCanBeJoined) {
    owner->hooks["frame"] = [&] {
        owner->StartRoutine(Join(owner->StartRoutine(MarkAround(NextFrame()))));
        owner->SetEnabled(false);
    };
    RunFrames(3);
    EXPECT_EQ(marks, (std::vector{1, 2, -2}));
}

TEST_F(Routines, HandOutValuesWhenSteppedByHand) {
    Routine routine = Double(CountTo(2));
    std::vector<int> seen;
    while (routine.Step()) {
        seen.push_back(routine.Current().has_value() ? std::any_cast<int>(routine.Current()) : 0);
    }
    EXPECT_EQ(seen, (std::vector{1, 2, 0, 4}));

    Routine empty = Double(CountTo(0));
    empty.RunToEnd();
    EXPECT_EQ(empty.Last<int>(), -2);
}

TEST_F(Routines, PassExceptionsOutwardsUntilTheOwnerLogsThem) {
    ExpectError("Root (Probe): out of fuel");
    const RoutineHandle handle = owner->StartRoutine(Recover());
    RunFrames(3);
    EXPECT_EQ(marks, std::vector{-1});
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Routines, StoppedFromInsideRunToTheirNextWaitAndNoFurther) {
    RoutineHandle handle;
    const std::function<void()> ways[] = {
        [&] { handle.Stop(); },
        [&] { owner->GetNode().SetActive(false), owner->GetNode().SetActive(true); },
        [&] { DestroyNow(owner->GetNode()); },
    };
    for (const auto& stop : ways) {
        marks.clear();
        handle = owner->StartRoutine(AfterAFrame(stop));
        RunFrames(3);
        EXPECT_EQ(marks, std::vector{31});
        EXPECT_TRUE(handle.IsDone());
    }
}

TEST_F(Routines, DoNotStartOnAnInactiveOwner) {
    owner->GetNode().SetActive(false);
    EXPECT_TRUE(owner->StartRoutine(MarkAround(NextFrame())).IsDone());
    EXPECT_TRUE(marks.empty());
}

}  // namespace vt
