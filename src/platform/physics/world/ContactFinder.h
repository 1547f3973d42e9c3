#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/FunctionRef.h"
#include "platform/physics/Collider.h"

namespace vt {

class ColliderTree;
class ContactListener;
class ContactSolver;
class PhysicsSettings;

/// Finds the colliders that meet in a step, remembers which met before, and tells their listeners.
/// Only colliders that have moved look for others.
class ContactFinder {
public:
    void Find(ColliderTree& colliders, const PhysicsSettings& settings, float seconds);
    void LetListenersEdit();
    void HandTo(ContactSolver& solver);
    void Report();

private:
    /// Two colliders, with the earlier enabled one first.
    struct Pair {
        std::pair<uint64_t, uint64_t> serials;
        Ref<Collider> first;
        Ref<Collider> second;
        bool isOverlap = false;  ///< a trigger's, as opposed to a collision
        size_t firstPoint = 0;
        size_t pointCount = 0;  ///< their normals point to the first collider

        auto Key() const { return std::pair(serials, isOverlap); }
        /// Both colliders have been running ever since the pair was found.
        bool IsIntact() const;
    };

    static Vec3 VelocityOf(const Collider& collider);
    static bool IsDynamic(const Collider& collider);
    static void WakeIfStruck(const Collider& struck, const Collider& striker);

    void Examine(Collider& first, Collider& second, float seconds);
    void KeepRestingPairs();
    void WakeUnsupported();
    void ReportOverlap(const Pair& pair, bool isNew);
    void ReportCollision(const Pair& pair, bool isNew);

    std::span<ContactPoint> PointsOf(const Pair& pair);
    /// Calls the listeners of each collider in turn, with the normals turned its way.
    using Message = FunctionRef<void(ContactListener& listener, Collider& own, Collider& other)>;
    void TellBoth(const Pair& pair, Message message);
    void Tell(Collider& own, Collider& other, Message message);

    std::vector<Pair> found;
    std::vector<ContactPoint> points;
    std::vector<Pair> touching;  ///< as of this step, resting pairs too
    std::vector<Pair> touchedBefore;
    std::vector<Component*> audience;
};

}  // namespace vt
