/*
 * Collects contacts as rows, turns them into Bullet bodies and manifolds, and lets Bullet's solver
 * change the velocities. The calls go Add, Solve, then Finish once the bodies have travelled;
 * Finish also empties the lists for the next step. Indices tie it together: motion i belongs to
 * body i, and row i to manifold i.
 */
#include "platform/physics/world/ContactSolver.h"

#include <algorithm>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/geometry/BulletTypes.h"

namespace vt {
namespace {

/// Resting bodies sink in this far, which keeps their contacts from coming and going.
constexpr float kRestingOverlapMetres = 0.002f;
// The share of the overlap beyond the resting one that a step takes away: 12 mm leaves 10 mm to
// undo, of which 4 mm go in the first step.
constexpr float kOverlapUndonePerStep = 0.4f;

// The mass goes first, because setMassProps sets collision flags of its own and the transform
// turns the inertia into world space. A body without mass is marked kinematic rather than static,
// so that the solver still counts its velocity when it pushes others. Clearing the flags switches
// off Bullet's gyroscopic forces.
void Describe(const BodyMotion& motion, btRigidBody& body) {
    body.setMassProps(motion.mass, ToBullet(motion.inertia));
    body.setCollisionFlags(motion.mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setFlags(0);
    body.setLinearFactor(ToBullet(motion.moveFreedom));
    body.setAngularFactor(ToBullet(motion.turnFreedom));
    body.setCenterOfMassTransform(ToBullet(motion.centerOfMass));
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.spin));
}

// The normal points to the first body, as Bullet expects of its body A. Restitution stays 0, so
// nothing bounces.
btManifoldPoint ToManifoldPoint(const ContactPoint& point, float friction) {
    btManifoldPoint result({0, 0, 0}, {0, 0, 0}, ToBullet(point.normal), point.gap);
    result.m_positionWorldOnA = result.m_positionWorldOnB = ToBullet(point.position);
    result.m_combinedFriction = friction;
    return result;
}

}  // namespace

/// Bullet's objects are filled in anew for each step, in lists that keep their memory.
struct ContactSolver::State {
    struct Row {
        size_t first;
        size_t second;
        ContactPoint* point;
        float friction;
    };

    // Gives each motion one index, however many contacts it has. All null motions share the
    // `scenery` entry.
    size_t PlaceOf(BodyMotion* motion) {
        BodyMotion* wanted = motion != nullptr ? motion : &scenery;
        const size_t place = std::ranges::find(motions, wanted) - motions.begin();
        if (place == motions.size()) {
            motions.push_back(wanted);
        }
        return place;
    }

    BodyMotion scenery;
    std::vector<BodyMotion*> motions;
    std::vector<Row> rows;

    std::vector<btRigidBody> bodies;              ///< one for each motion
    std::vector<btPersistentManifold> manifolds;  ///< one for each row
    std::vector<btCollisionObject*> bodyList;
    std::vector<btPersistentManifold*> manifoldList;
    btContactSolverInfo options;
    btSequentialImpulseConstraintSolver solver;
};

ContactSolver::ContactSolver() : state(std::make_unique<State>()) {
    btContactSolverInfo& options = state->options;
    options.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    options.m_linearSlop = kRestingOverlapMetres;
    options.m_erp2 = kOverlapUndonePerStep;
    // Any overlap is undone by moving the bodies, never by throwing them apart.
    options.m_splitImpulsePenetrationThreshold = 0;
}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Add(BodyMotion* first, BodyMotion* second, std::span<ContactPoint> points, float friction) {
    for (ContactPoint& point : points) {
        state->rows.push_back({state->PlaceOf(first), state->PlaceOf(second), &point, friction});
    }
}

void ContactSolver::Solve(float seconds) {
    if (state->rows.empty()) {
        return;
    }

    // All bodies must exist before the first manifold takes their addresses, because a growing
    // vector moves its elements.
    for (const BodyMotion* motion : state->motions) {
        Describe(*motion, state->bodies.emplace_back(0, nullptr, nullptr));
    }
    for (const State::Row& row : state->rows) {
        // The large threshold keeps the solver from skipping contacts with wide gaps. A gap of
        // 0.098 m in a step of 0.02 s then allows an approach of (0.098 + 0.002) / 0.02 = 5 m/s,
        // the 0.002 being the resting overlap.
        state->manifolds.emplace_back(&state->bodies[row.first], &state->bodies[row.second], 0, 0, BT_LARGE_FLOAT)
            .addManifoldPoint(ToManifoldPoint(*row.point, row.friction), /*isPredictive=*/true);
    }

    state->options.m_timeStep = seconds;
    Run();

    // The solver has shifted these transforms just enough to part overlaps; travelling by velocity
    // is left to the caller.
    for (size_t i = 0; i < state->motions.size(); ++i) {
        state->motions[i]->centerOfMass = FromBullet(state->bodies[i].getWorldTransform());
    }
}

void ContactSolver::Finish() {
    bool hasClosedGap = false;
    for (size_t i = 0; i < state->rows.size(); ++i) {
        btManifoldPoint& solved = state->manifolds[i].getContactPoint(0);
        // An impulse across a gap means that the approach was slowed to just close it, so the two
        // have met by now. At the resting overlap there is no way left to go, and the second run
        // takes away the remaining approach.
        if (ContactPoint& point = *state->rows[i].point; point.gap > 0 && solved.getAppliedImpulse() > 0) {
            point.gap = 0;
            solved.setDistance(-kRestingOverlapMetres);
            hasClosedGap = true;
        }
        // The velocities already contain this impulse. The solver starts from the stored value and
        // would apply it a second time.
        solved.m_appliedImpulse = 0;
    }
    if (hasClosedGap) {
        Run();
    }

    state->motions.clear();
    state->rows.clear();
    state->bodies.clear();
    state->manifolds.clear();
}

// Called by Solve and again by Finish. The second run starts from the velocities that the first
// left in the bodies.
void ContactSolver::Run() {
    state->bodyList.clear();
    state->manifoldList.clear();
    for (btRigidBody& body : state->bodies) {
        state->bodyList.push_back(&body);
    }
    for (btPersistentManifold& manifold : state->manifolds) {
        state->manifoldList.push_back(&manifold);
    }

    state->solver.solveGroup(state->bodyList.data(), static_cast<int>(state->bodyList.size()),
                             state->manifoldList.data(), static_cast<int>(state->manifoldList.size()), nullptr, 0,
                             state->options, nullptr, nullptr);

    for (size_t i = 0; i < state->motions.size(); ++i) {
        state->motions[i]->velocity = FromBullet(state->bodies[i].getLinearVelocity());
        state->motions[i]->spin = FromBullet(state->bodies[i].getAngularVelocity());
    }
}

}  // namespace vt
