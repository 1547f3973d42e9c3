/*
 * Loads animators from YAML, moves them on by frames of a fixed length and compares what they
 * wrote to nodes and components. Triggers, bools and floats choose the state; a state's keys,
 * events and next entry then play out over its length. Probe counts the Add events, so its count
 * shows which events ran and how often.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/render/scene/Light.h"
#include "platform/scene/Time.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

// A power of two, so that step times add up exactly and can be compared with EXPECT_EQ.
constexpr float kStepSeconds = 0.125f;

struct AnimatorTest : EngineTest {
    void Load(std::string_view yaml) {
        root = Spawn(yaml);
        animator = root->Get<Animator>();
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kStepSeconds);
        }
    }

    int Count() const { return root->Get<Probe>()->count; }

    Ref<Node> root;
    Ref<Animator> animator;
};

// Counting lasts until its last key at 0.5 seconds, which is four steps. The position has no key
// at 0 and so starts from the lamp's own height of 2.
constexpr std::string_view kCountdown = R"(
Probe: {}
Animator:
  controller:
    on: {Start: Counting}
    states:
      Waiting: {Lamp:active: false}
      Counting:
        Lamp:active: true
        Lamp:scale: {0: 1, 0.5 InQuad: 5}
        Lamp:position.y: {0.5: 4}
        Lamp:Light.color: {0: "#000000", 0.5: "#ff0000"}
        Probe.note: {0: two, 0.375: one}
        events: {0: Add(1), 0.5: [Add(10), Add(100)]}
        next: Finish
      Finish: {}
children: [{name: Lamp, position: [7, 2, 0], Light: {}}]
)";

}  // namespace

TEST_F(AnimatorTest, ATriggerStartsAStateAtTheNextUpdateAndItsEndIsSeenBeforeTheNextState) {
    Load(kCountdown);
    const Ref<Node> lamp = root->Find("Lamp");
    Step();
    EXPECT_FALSE(lamp->IsActive());

    animator->Trigger("Start");
    EXPECT_EQ(animator->StateName(), "Waiting");
    // Two steps are 0.25 of 0.5 seconds. The scale eases to 1 + 4 * 0.5 * 0.5 = 2, height and red
    // go halfway to 3 and 0.5, and the note keeps its last key because text does not blend.
    Step(2);
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_TRUE(lamp->IsActive());
    EXPECT_EQ(lamp->LocalScale(), Vec3(2));
    EXPECT_EQ(lamp->LocalPosition(), Vec3(7, 3, 0));
    EXPECT_EQ(lamp->Get<Light>()->color.r, 0.5f);
    EXPECT_EQ(root->Get<Probe>()->note, "two");
    EXPECT_EQ(Count(), 1);

    // The end still shows as Counting with a time of 1; a later update moves on to Finish. The
    // events add 1 + 10 + 100, once each.
    Step(2);
    EXPECT_TRUE(animator->IsIn("Counting"));
    EXPECT_EQ(animator->NormalizedTime(), 1);
    Step(5);
    EXPECT_EQ(animator->StateName(), "Finish");
    EXPECT_EQ(lamp->LocalScale(), Vec3(5));
    EXPECT_EQ(Count(), 111);

    // Rebind drops the waiting trigger too, or the next step would enter Counting.
    animator->Trigger("Start");
    animator->Rebind();
    EXPECT_EQ(lamp->LocalPosition(), Vec3(7, 2, 0));
    Step();
    EXPECT_EQ(animator->StateName(), "Waiting");
}

TEST_F(AnimatorTest, DisablingHoldsItDeactivatingRewindsItAndACopyMovesItsOwnNodes) {
    Load(kCountdown);
    const Ref<Node> copy = Instantiate(root);
    animator->Play("Counting");
    Step();
    animator->SetEnabled(false);
    Step(9);
    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_EQ(copy->Find("Lamp")->LocalScale(), Vec3(1));

    animator->Trigger("Start");
    // Deactivating also forgets the trigger, so the animator is back in Waiting with the lamp at
    // its first scale.
    root->SetActive(false);
    root->SetActive(true);
    copy->Get<Animator>()->Trigger("Start");
    Step(2);
    EXPECT_EQ(animator->StateName(), "Waiting");
    EXPECT_EQ(root->Find("Lamp")->LocalScale(), Vec3(1));
    EXPECT_EQ(copy->Find("Lamp")->LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, BoolsAndFloatsSteerItAndALoopSendsItsEventsEveryRound) {
    Load(R"(
Probe: {}
Animator:
  unscaledTime: true
  speed: 2
  controller:
    on: {not Shown: Hidden}
    states:
      Hidden: {scale: 0, on: {Shown and Random > 0.5: Spinning}}
      Spinning: {loop: true, scale: 1, events: {0.1: Add(1)}}
)");
    Time::SetScale(0);
    animator->SetBool("Shown", true);
    Step();
    root->SetLocalScale(Vec3(9));
    Step();
    EXPECT_EQ(root->LocalScale(), Vec3(9)) << "a resting animator writes nothing";

    // One step at double speed is 0.25 seconds. A round ends at its last event, 0.1, so that makes
    // 2.5 rounds and two events; unscaled time ignores the zero time scale.
    animator->SetFloat("Random", 0.7f);
    Step();
    EXPECT_EQ(Count(), 2);
    EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 0.001f);

    animator->SetBool("Shown", false);
    Step();
    EXPECT_EQ(root->LocalScale(), Vec3(0));
}

TEST_F(AnimatorTest, AnEventThatLeavesTheStateCancelsItsLaterEvents) {
    Load(R"(
Probe: {}
Animator:
  controller:
    states:
      First: {events: {0.01: Play(Second), 0.02: Add(1)}}
      Second: {events: {0: Add(10)}}
)");
    // Both events of First fall within the first step of 0.125 seconds, yet Play leaves the state
    // before Add gets its turn, so the count is 10 and not 11.
    Step(3);
    EXPECT_EQ(Count(), 10);
}

TEST_F(AnimatorTest, MistakesAreFoundAtLoadWithTheirLine) {
    for (const auto& [state, message] : std::vector<std::pair<std::string, std::string>>{
             {"Ghost:scale: 1", "no node \"Ghost\""},
             {"Light.color.a: 1", "has no Light"},
             {"Probe.cuont: 1", "no field \"cuont\""},
             {"Probe.onCounted: 1", "cannot be animated"},
             {"scale: {1: 1, 0: 2}", "order of time"},
             {"scale: {1 Wobbly: 1}", "Wobbly"},
             {"next: Nowhere", "no state \"Nowhere\""},
             {"on: {A or B: Only}", "not a condition"},
             {"loop: true", "needs a length"},
             {"events: {0: Explode}", "Explode"},
             {"events: {0: Add(many)}", "many"},
         }) {
        const std::string yaml = "Probe: {}\nAnimator:\n  controller:\n    states:\n      Only: {" + state + "}";
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<ContentError>(
                                              testing::AllOf(testing::HasSubstr(":5: "), testing::HasSubstr(message))));
    }
}

}  // namespace vt
