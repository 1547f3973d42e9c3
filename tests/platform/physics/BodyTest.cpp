/*
 * Checks rigid bodies, collisions and triggers by stepping the engine in fixed frames and
 * comparing with values worked out by hand. Nodes are spawned from short descriptions, and Launch
 * supplies a cube free of gravity and friction, so that only the forces of a test act on it. An
 * Ear on a node records what the physics reports and can react in the middle of a step. The
 * numbers depend on one simulation step per frame, which the fixture sets up.
 */
#include <gmock/gmock.h>

#include "platform/physics/Body.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Physics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

using testing::ElementsAre;

constexpr float kStepSeconds = 0.02f;

// Listens to the contacts of its node and keeps them as text in the order they came. A test can
// hook into the start of a contact to look at bodies, destroy nodes or throw.
class Ear final : public Component, public ContactListener {
public:
    std::vector<std::string> heard;
    std::function<void(Collider&)> onBegin = [](Collider&) {};
    ContactPoint firstPoint;

private:
    void OnCollisionBegin(const Collision& collision) override {
        // Recorded before the hook runs, because the hook may throw or destroy this very node.
        heard.push_back("hit " + collision.other.GetNode().Name());
        firstPoint = collision.points.front();
        onBegin(collision.other);
    }

    void OnOverlapBegin(Collider& other) override {
        heard.push_back("enter " + other.GetNode().Name());
        onBegin(other);
    }

    void OnOverlapStep(Collider& other) override { heard.push_back("in " + other.GetNode().Name()); }

    // Moves every contact point to the body's centre of mass. A push there has no lever arm, so it
    // changes the velocity but not the spin.
    void OnEditContacts(Collider& /*other*/, std::span<ContactPoint> points) override {
        for (ContactPoint& point : points) {
            point.position = GetNode().Get<Body>()->WorldCenterOfMass();
        }
    }
};

class Bodies : public EngineTest {
protected:
    /// Half a step in, so that rounding never gives a frame no step or two.
    Bodies() { engine.RunFrame(kStepSeconds / 2); }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kStepSeconds);
        }
    }

    // The unit cube weighs 2 kg, which gives it a moment of inertia of 2 / 6 = 1/3 kg m² about
    // each axis.
    static Ref<Body> Launch(Vec3 velocity) {
        const Ref<Node> node = Spawn("{name: Cube, BoxCollider: {friction: 0}, Body: {mass: 2, useGravity: false}}");
        node->Get<Body>()->SetVelocity(velocity);
        return node->Get<Body>();
    }
};

TEST_F(Bodies, ForcesAndTurnsActInTheNextSimulationOnly) {
    const Ref<Body> body = Launch({});
    const Quat turned = RotationAbout(kUp, 90);
    // 100 N on 2 kg for one step of 0.02 s adds 1 m/s. Were the force to last for both steps
    // below, the speed would be 2 m/s.
    body->AddForceAt({100, 0, 0}, body->WorldCenterOfMass());
    body->TurnTo(turned);
    EXPECT_TRUE(Near(body->Rotation(), Quat()));

    Step(2);
    EXPECT_TRUE(Near(body->Velocity(), {1, 0, 0}));
    EXPECT_TRUE(Near(body->GetNode().Position(), {0.04f, 0, 0}));
    EXPECT_TRUE(Near(body->Rotation(), turned));

    // 10 Nm on 1/3 kg m² gives 0.6 radians a second.
    body->turnDrag = 0;
    body->AddForceAt({10, 0, 0}, body->WorldCenterOfMass() + kForward);
    // Ten steps of 0.02 s at 0.6 radians a second turn the cube by 0.12 radians, about 6.9
    // degrees, on top of the 90 it already had.
    Step(10);
    EXPECT_TRUE(Near(body->Rotation(), RotationAbout(kUp, 90 + ToDegrees(0.12f)), 0.1f));

    const Vec3 place = body->Position();
    // With simulation off a frame moves nothing. After that the body is kinematic, and a velocity
    // set on it does not move it.
    Physics::SetSimulating(false);
    Step();
    Physics::SetSimulating(true);
    body->SetKinematic(true);
    body->SetVelocity(kUp);
    Step();
    EXPECT_TRUE(Near(body->Position(), place));
}

TEST_F(Bodies, InterpolationSmoothsTheNodeButNotAJump) {
    const Ref<Body> body = Launch({0, 0, 10});
    body->interpolate = true;
    Step(5);
    EXPECT_TRUE(Near(body->Position(), {0, 0, 1}));
    // Frames run half a step ahead of the simulation, so the node is shown halfway between the
    // last two steps, at 0.8 and 1.0.
    EXPECT_TRUE(Near(body->GetNode().Position(), {0, 0, 0.9f}));

    body->GetNode().SetPosition({50, 0, 0});
    // Too short for a new step, so the node must show the jump by itself, without blending from
    // its old place.
    engine.RunFrame(kStepSeconds / 10);
    EXPECT_TRUE(Near(body->GetNode().Position(), {50, 0, 0}));
    Step();
    EXPECT_TRUE(Near(body->Position(), {50, 0, 0.2f}));
}

TEST_F(Bodies, ACrashIsFeltWholeInOneStepHoweverFast) {
    for (const char* wall : {"MeshCollider: quad", "BoxCollider: {size: [1, 1, 0.001]}"}) {
        SCOPED_TRACE(wall);
        const Ref<Node> node = Spawn(fmt::format("{{name: Wall, position: [0, 0, 5], scale: [9, 9, 1], {}}}", wall));
        // At 150 m/s the cube covers 3 m a step and would pass from z = 3 to z = 6, right over the
        // thin wall at 5. Caught in time, it stops with its centre half its size in front, at 4.5.
        const Ref<Body> body = Launch({5, 0, 150});
        const Ref<Ear> ear = body->GetNode().Add<Ear>();
        // By the time the listener is told, the speed into the wall is already gone, while the
        // sideways 5 m/s remains for lack of friction.
        ear->onBegin = [&](Collider&) { EXPECT_TRUE(Near(body->Velocity(), {5, 0, 0}, 0.5f)); };

        Step(3);
        EXPECT_THAT(ear->heard, ElementsAre("hit Wall"));
        EXPECT_NEAR(body->Position().z, 4.5f, 0.03f);
        EXPECT_NEAR(ear->firstPoint.position.z, 5, 0.03f);
        EXPECT_TRUE(Near(ear->firstPoint.normal, -kForward));
        DestroyNow(node);
        DestroyNow(body->GetNode());
    }
}

TEST_F(Bodies, LooseThingsSettleAndSleepUntilTheyAreStruckOrLoseTheirFloor) {
    const Ref<Node> floor = Spawn("{name: Floor, rotation: [90, 0, 0], scale: [90, 90, 1], MeshCollider: quad}");
    const Ref<Node> crate = Spawn("{name: Crate, position: [0, 1, 0], rotation: [10, 0, 5], BoxCollider: {}, Body: 1}");
    const Ref<Node> top = Spawn("{name: Top, position: [0, 2.5, 0], BoxCollider: {size: [0.6, 0.6, 0.6]}, Body: 1}");
    const Ref<Node> ball = Spawn("{name: Ball, position: [9, 3, 0], SphereCollider: 0.25, Body: 1}");
    Step(200);
    // The crate rests at half its height, 0.5. The smaller box stands on top of it at 1 + 0.3 =
    // 1.3.
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(top->Position().y, 1.3f, 0.02f);
    for (const Ref<Node>& node : {crate, top, ball}) {
        // Exactly zero and not merely slow, which is what shows that the bodies sleep.
        EXPECT_EQ(node->Get<Body>()->Velocity(), Vec3()) << node->Name();
    }

    const Ref<Body> striker = Launch({0, 0, 10});
    // Starts 3 m away at 10 m/s, so it reaches the sleeping crate well within the 50 steps.
    striker->SetPosition({0, 0.6f, -3});
    Step(50);
    EXPECT_GT(crate->Position().z, 1);

    // The ball lies out of the striker's way and sleeps, so it falls only if losing the floor
    // wakes it. One second of falling takes it about 4.9 m down.
    DestroyNow(floor);
    Step(50);
    EXPECT_LT(ball->Position().y, -3);
}

TEST_F(Bodies, EditedContactsPushWithoutSpinning) {
    // Overlaps the path of the cube on one side only, from x = 0.3 to 0.5, so an ordinary crash
    // there sets the cube spinning.
    Spawn("{name: Rival, position: [0.8, 0, 2], BoxCollider: {}, Body: {kinematic: true}}");
    for (const bool edits : {false, true}) {
        const Ref<Body> body = Launch({0, 0, 10});
        body->GetNode().Add<Ear>();
        body->GetNode().Get<Collider>()->editsContacts = edits;
        Step(15);
        // Without edits the cube must have turned, with edits it must not. The speed check below
        // holds for both, so edited contacts still push.
        EXPECT_EQ(Angle(body->Rotation(), Quat()) < 0.1f, edits);
        EXPECT_LT(body->Velocity().z, 8);
        DestroyNow(body->GetNode());
    }
}

TEST_F(Bodies, TriggersReportToBothSidesUnlessTheLayersPassEachOther) {
    const Ref<Node> zone = Spawn("{name: Zone, position: [0, 0, 5], SphereCollider: {radius: 1, trigger: true}}");
    Spawn("{name: Helper, layer: SideHelper, position: [0, 0, 5], BoxCollider: {trigger: true}}");
    // The collider sits on a child of the body. The car's listener hears through the body, while
    // the zone is told the name of the collider's own node, Hull.
    const Ref<Node> car = Spawn("{name: Car, Body: {kinematic: true}, children: [{name: Hull, BoxCollider: {}}]}");
    const Ref<Ear> zoneEar = zone->Add<Ear>();
    const Ref<Ear> carEar = car->Add<Ear>();

    // The second place lies in the sphere's box but not in the sphere, and standing still does not end an overlap.
    for (const Vec3& place :
         {Vec3(), Vec3(1.4f, 1.4f, 5), Vec3(0, 0, 4), Vec3(0, 0, 5), Vec3(0, 0, 9), Vec3(0, 0, 5)}) {
        car->SetPosition(place);
        Step(3);
    }
    // The car spends six steps in the zone before it first leaves, yet only two "in" follow the
    // "enter", so standing still does not report every step. Helper appears in neither list
    // because of its layer.
    EXPECT_THAT(carEar->heard, ElementsAre("enter Zone", "in Zone", "in Zone", "enter Zone", "in Zone"));
    EXPECT_THAT(zoneEar->heard, ElementsAre("enter Hull", "in Hull", "in Hull", "enter Hull", "in Hull"));
}

TEST_F(Bodies, ListenersHearInOrderAndMayThrowOrDestroyAnything) {
    for (const char* name : {"A", "B", "C", "D"}) {
        Spawn(fmt::format("{{name: {}, BoxCollider: {{trigger: true}}}}", name));
    }
    const Ref<Body> body = Launch({});
    std::string met;
    // A comes first, destroys B and throws. B is gone before its turn, but the exception does not
    // keep C from being heard. C then destroys the body itself, so D is never reported.
    body->GetNode().Add<Ear>()->onBegin = [&](Collider& other) {
        met += other.GetNode().Name();
        if (met == "A") {
            DestroyNow(Scene::Find("B"));
            throw std::runtime_error("dented");
        }
        DestroyNow(other.GetNode());
        DestroyNow(body->GetNode());
    };

    ExpectError("dented");
    Step(2);
    EXPECT_EQ(met, "AC");
}

}  // namespace
}  // namespace vt
