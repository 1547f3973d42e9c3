/*
 * Steps the awake bodies: contacts are found, edited and solved, the bodies travel, and listeners
 * hear the outcome. The solver borrows the finder's points, so Finish has to come between HandTo
 * and Report. BeginFrame and Interpolate switch the bodies between their true and blended poses
 * around the steps.
 */
#include "platform/physics/world/PhysicsWorld.h"

#include "platform/physics/Body.h"
#include "platform/scene/Time.h"

namespace vt {

PhysicsWorld::PhysicsWorld() : settings(Assets::Load<PhysicsSettings>("Physics")) {}

void PhysicsWorld::BeginFrame() {
    ForEachAwake([](Body& body) { body.ShowTruePose(); });
    isStepping = true;
}

void PhysicsWorld::Simulate() {
    if (!simulates) {
        return;
    }

    const float seconds = Time::PhysicsStep();
    const auto beginStep = [&](Body& body) { body.BeginStep(settings->gravity, seconds); };
    colliders.CatchUp();
    ForEachAwake(beginStep);

    contacts.Find(colliders, *settings, seconds);
    contacts.LetListenersEdit();
    // Those that a contact has just woken join in.
    ForEachAwake(beginStep);

    contacts.HandTo(solver);
    solver.Solve(seconds);
    ForEachAwake([&](Body& body) { body.Travel(seconds); });
    solver.Finish();

    // A body whose EndStep returns false leaves the list. This comes before Report, so bodies that
    // listeners add stay in for the next step.
    std::erase_if(awake, [&](Body* body) { return !body->EndStep(seconds); });
    contacts.Report();
}

void PhysicsWorld::Interpolate() {
    if (simulates) {
        ForEachAwake([](Body& body) { body.ShowBlendedPose(Time::PhysicsBlend()); });
    }
    isStepping = false;
}

void PhysicsWorld::ForEachAwake(FunctionRef<void(Body&)> visit) {
    // By index, because moving one body wakes those below it in the tree.
    for (size_t i = 0; i < awake.size(); ++i) {
        visit(*awake[i]);
    }
}

}  // namespace vt
