#pragma once

#include <vector>

#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/world/ColliderTree.h"
#include "platform/physics/world/ContactFinder.h"
#include "platform/physics/world/ContactSolver.h"
#include "platform/scene/Engine.h"

namespace vt {

/// Runs the simulation. It puts Bullet's trees, distance tests and solver together itself, because Bullet's own world
/// visits every object in every step, and a race is nearly all things that stand still.
class PhysicsWorld final : public System {
public:
    bool simulates = true;

    PhysicsWorld();

    static PhysicsWorld& Get() { return Engine::Use<PhysicsWorld>(); }

    const PhysicsSettings& Settings() const { return *settings; }
    ColliderTree& Colliders() { return colliders; }

    /// True through the part of the frame that holds the physics steps.
    bool IsStepping() const { return isStepping; }

    void AddAwake(Body& body) { awake.push_back(&body); }
    void RemoveAwake(Body& body) { std::erase(awake, &body); }

private:
    void BeginFrame() override;
    void Simulate() override;
    void Interpolate() override;

    void ForEachAwake(FunctionRef<void(Body&)> visit);

    Ref<PhysicsSettings> settings;
    ColliderTree colliders;
    ContactFinder contacts;
    ContactSolver solver;
    std::vector<Body*> awake;
    bool isStepping = false;
};

}  // namespace vt
