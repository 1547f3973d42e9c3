#include "platform/core/async/MainThread.h"
#include "platform/core/json/Json.h"
#include "platform/core/random/Random.h"
#include "platform/scene/Time.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

int leftBehind = 0;
const bool restoresLeftBehind = Engine::RestoreAtEnd(leftBehind);

}  // namespace

// Whatever a run of the game changed of the process goes with its engine, and work that was posted for it never runs.
TEST(EngineEnd, LeavesTheNextEngineNothingOfTheLast) {
    MainThread::Run ended = 0;
    int ranLate = 0;
    float firstDraw = 0;
    {
        const Engine engine;
        firstDraw = Random::Fraction();
        leftBehind = 7;
        ended = MainThread::CurrentRun();
        MainThread::Post([&ranLate] { ++ranLate; });
    }

    Engine engine;
    EXPECT_EQ(leftBehind, 0);
    EXPECT_EQ(Random::Fraction(), firstDraw);
    MainThread::Post(ended, [&ranLate] { ++ranLate; });
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(ranLate, 0);
}

class LifeCycle : public EngineTest {
protected:
    /// A probe "A" with a child probe "B", both past their first frame.
    void SpawnPair() {
        a = Spawn("{name: A, Probe: , children: [{name: B, Probe: }]}")->Get<Probe>();
        b = a->GetNode().Find("B")->Get<Probe>();
        RunFrames();
        Probe::TakeTrace();
        Time::SetScale(0);
    }

    Ref<Probe> a;
    Ref<Probe> b;
};

TEST_F(LifeCycle, RunsItsCallbacksInOrder) {
    const Ref<Node> node = Spawn("{name: A, active: false, Probe: }");
    EXPECT_EQ(Probe::TakeTrace(), "");

    node->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "A.wake A.enable ");
    engine.RunFrame(0.05f);
    EXPECT_EQ(Probe::TakeTrace(), "A.start A.physics A.physics A.frame A.late ");

    node->SetActive(false);
    engine.SetPaused(true);
    node->SetActive(true);
    engine.SetPaused(true);
    Destroy(node);
    engine.RunFrame(0);
    EXPECT_EQ(Probe::TakeTrace(), "A.disable A.enable A.pause A.frame A.late A.disable A.destroy ");
}

TEST_F(LifeCycle, StepsByOrderAndThenByWhenAComponentWasEnabled) {
    SpawnPair();
    a->SetEnabled(false);
    a->SetEnabled(true);
    Spawn("{name: Early, Probe: {order: -1}}");
    Probe::TakeTrace();

    RunFrames();
    EXPECT_EQ(Probe::trace, "Early.start Early.frame B.frame A.frame Early.late B.late A.late ");
}

TEST_F(LifeCycle, ANodeThatSwitchesItselfOffWhileWakingLeavesItsChildrenAsleep) {
    const Ref<Node> node = Spawn("{name: A, active: false, Probe: , children: [{name: B, Probe: }]}");
    node->Get<Probe>()->hooks["wake"] = [&] { node->SetActive(false); };
    node->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "A.wake ");

    node->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "A.enable B.wake B.enable ");
}

TEST_F(LifeCycle, AnyCallbackMayDestroyItsOwnTree) {
    for (const char* callback : {"frame", "late", "disable", "destroy"}) {
        SpawnPair();
        const Ref<Node> root = a->GetNode();
        Probe* self = b.Get();
        b->hooks[callback] = [&] {
            DestroyNow(root);
            self->note = "`this` is still there";
        };

        Destroy(b);
        RunFrames(2);
        EXPECT_TRUE(!a && !b && Scene::Roots().empty()) << callback;
        EXPECT_EQ(Probe::trace.find("B.destroy"), Probe::trace.rfind("B.destroy")) << callback;
    }
}

TEST_F(LifeCycle, AHandleTellsDestroyedFromNeverSetAndDoesNotFollowTheSlotsNextTenant) {
    SpawnPair();
    const Ref<Probe> stale = b;
    DestroyNow(b);
    SpawnPair();

    EXPECT_TRUE(!stale && stale.WasSet());
    EXPECT_FALSE(Ref<Probe>().WasSet());
    EXPECT_THROW(stale->Add(1), std::logic_error);
}

TEST_F(LifeCycle, AnEventSkipsListenersThatAreGoneAndMayDestroyItsOwner) {
    SpawnPair();
    int heard = 0;
    a->onCounted.Listen(a, [&](int) { DestroyNow(a->GetNode()); });
    a->onCounted.Listen(b, [&](int) { ++heard; });

    a->onCounted(1);
    EXPECT_EQ(heard, 0);
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsCallback) {
    SpawnPair();
    a->hooks["frame"] = [] { throw std::runtime_error("flat tyre"); };

    ExpectError("A (Probe): flat tyre");
    RunFrames();
    EXPECT_EQ(Probe::trace, "A.frame B.frame A.late B.late ");
}

TEST_F(LifeCycle, DestructionCanWaitForGameTime) {
    const Ref<Node> node = Node::Create("Spark");
    Destroy(node, 1);
    Time::SetScale(0.5f);
    RunSeconds(1.9f);
    EXPECT_TRUE(node);
    RunSeconds(0.2f);
    EXPECT_FALSE(node);
}

TEST_F(LifeCycle, TheSmoothedFrameTimesMoveByAFifthAndWaitWhileTimeStandsStill) {
    engine.RunFrame(0.02f);
    EXPECT_FLOAT_EQ(Time::SmoothDelta(), 0.02f);

    engine.RunFrame(0.12f);
    EXPECT_FLOAT_EQ(Time::SmoothDelta(), 0.04f);
    EXPECT_FLOAT_EQ(Time::SmoothRealDelta(), 0.04f);

    Time::SetScale(0);
    engine.RunFrame(0.02f);
    EXPECT_FLOAT_EQ(Time::SmoothDelta(), 0.04f);
    EXPECT_FLOAT_EQ(Time::SmoothRealDelta(), 0.036f);
}

TEST_F(LifeCycle, AComponentSerializesItsPlainFields) {
    EXPECT_EQ(Json::Write(*Spawn("Probe: {count: 2, note: hi, partner: .}")->Get<Probe>()),
              R"({"count":2,"note":"hi"})");
}

using Poses = EngineTest;

TEST_F(Poses, FollowTheParentAndKeepWhatIsAskedOnReparenting) {
    const Ref<Node> parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Child}]}");
    const Ref<Node> child = parent->Find("Child");
    child->SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(child->Position(), {12, 0, 0}));

    parent->SetPosition({0, 5, 0});
    child->SetParent({}, Keep::WorldPose);
    EXPECT_TRUE(Near(child->LocalPosition(), {2, 5, 0}));
    EXPECT_TRUE(Near(child->Forward(), kRight));
    EXPECT_TRUE(Near(child->LocalScale(), Vec3(2)));

    child->SetParent(parent);
    EXPECT_TRUE(Near(child->Position(), {0, 15, -4}));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(Poses, GiveBackTheAnglesThatWereSet) {
    const Ref<Node> node = Node::Create("Dial");
    node->SetLocalEuler({120, -90, 33.3f});
    EXPECT_EQ(Instantiate(node)->Euler(), Vec3(120, 270, 33.3f));
}

}  // namespace vt
