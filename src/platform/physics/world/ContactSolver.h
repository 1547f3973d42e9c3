#pragma once

#include <memory>
#include <span>

#include "platform/physics/world/BodyMotion.h"

namespace vt {

/// Works out how the contacts of one step push their bodies. A contact may still have a gap, so that nothing is fast
/// enough to pass through a wall.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    /// Null stands for something that never moves. What is given here must stay in place until Finish.
    void Add(BodyMotion* first, BodyMotion* second, std::span<ContactPoint> points, float friction);

    /// Parts the bodies that overlap, and gives all of them velocities that at most close the gaps in this time.
    void Solve(float seconds);
    /// Once the bodies have travelled: sets the gaps that have closed to 0, and takes the rest of the blow there, so
    /// that a crash is felt whole in one step.
    void Finish();

private:
    struct State;

    void Run();

    std::unique_ptr<State> state;
};

}  // namespace vt
