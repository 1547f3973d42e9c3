/*
 * Times physics steps on a ring road that holds trigger boxes, a few moving cars and one racer.
 * The racer makes its casts and resets its own velocity in each step, so the load stays much the
 * same all the way round. The cast results are dropped, since only their cost matters.
 */
#include "bench/Bench.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Body.h"
#include "platform/physics/ConvexColliders.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "tests/support/RingRoad.h"

namespace vt::bench {
namespace {

constexpr RingRoad kRing{500, 1500};
constexpr int kPickups = 600;
constexpr int kTrafficCars = 6;
// Many steps share one timing, which spreads the cost of reading the clock; the report divides by
// this again.
constexpr int kStepsTimedTogether = 100;
constexpr Vec3 kCarSize{2, 1.2f, 4.4f};

Ref<Node> AddBox(std::string_view layer, Vec3 position) {
    const Ref<Node> node = Node::Create("Box");
    node->SetLayer(Layers::Named(layer));
    node->SetPosition(position);
    // Raised by half its height, 0.6, so that the box stands on the node's position.
    node->Add<BoxCollider>()->SetBox(kCarSize, kUp * kCarSize.y / 2.f);
    return node;
}

/// Makes the casts that a driven car makes, while scraping along the outer wall.
class Racer final : public Component {
    void OnPhysicsStep() override {
        Body& body = *GetNode().Get<Body>();
        const Vec3 center = body.WorldCenterOfMass();
        // Taking the position as the outward direction relies on the ring being centred on the
        // origin.
        const Vec3 away = Normalized(body.Position());
        // At right angles to both outward and up, so it follows the ring's tangent.
        const Vec3 ahead = glm::cross(away, kUp);
        const Vec3 nose = ahead * 1.6f;

        Physics::CastRay(center + kUp * 6.f, -kUp, 100, ground);
        Physics::CastRay(center + nose + kUp * 6.f, -kUp, 100, ground);
        Physics::CastRay(center + nose, ahead, 11, side);
        Physics::CastRay(center - nose, -ahead, 11, side);
        Physics::CastCapsule(center + nose, center - nose, 0.6f, ahead, 100, side);
        Physics::CastCapsule(center + nose, center - nose, 0.6f, body.Velocity(), 50, side);

        body.TurnTo(RotationFacing(ahead));
        // Set afresh in each step, since contact with the wall would change it. The small outward
        // part keeps the car pressed against the wall.
        body.SetVelocity(ahead * 50.f + away * 2.f);
    }

    LayerMask ground = LayerMask::FromText("Ground");
    LayerMask side = LayerMask::FromText("Side");
};

class TrafficMover final : public Component {
    // Turning the position about the origin keeps the distance from it, so the car stays in its
    // lane.
    void OnFrame() override { GetNode().SetPosition(RotationAbout(kUp, -3 * Time::Delta()) * GetNode().Position()); }
};

const Measurement raceStep([] {
    Engine engine;
    kRing.Build();
    for (int i = 0; i < kPickups; ++i) {
        // Spread evenly round the ring, with a sideways offset that cycles from -6 to 6. Pickup
        // 300 sits halfway round at 300 % 13 - 6 = -5.
        AddBox("Default", kRing.At(static_cast<float>(i) / kPickups, i % 13 - 6))->Get<Collider>()->SetTrigger(true);
    }
    for (int i = 0; i < kTrafficCars; ++i) {
        const Ref<Node> traffic = AddBox("Car", kRing.At(static_cast<float>(i) / kTrafficCars, -3));
        // Kinematic, because TrafficMover sets the position itself.
        traffic->Add<Body>()->SetKinematic(true);
        traffic->Add<TrafficMover>();
    }

    const Ref<Node> car = AddBox("Car", kRing.At(0));
    const Ref<Body> body = car->Add<Body>();
    // No movement along y and no turning by the simulation; Racer sets the heading.
    body->moveFreedom = {1, 0, 1};
    body->turnFreedom = {};
    body->interpolate = true;
    car->Add<Racer>();

    const double seconds = MedianSeconds(50, [&] {
        for (int i = 0; i < kStepsTimedTogether; ++i) {
            // A frame as long as one physics step, so that frames and steps keep pace.
            engine.RunFrame(Time::PhysicsStep());
        }
    });
    // If 100 steps take 0.02 s, this reports 200 microseconds.
    Report("race_physics_step_us", 1e6 * seconds / kStepsTimedTogether);
});

}  // namespace
}  // namespace vt::bench
