#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/FunctionRef.h"
#include "platform/physics/Physics.h"

struct btDbvt;

namespace vt {

/// Every running collider, sorted by place. Moves are only noted, and caught up with when somebody next asks.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    /// Its shape or its body may be another.
    void NoteChanged(Collider& collider);

    void CatchUp();

    /// The colliders that have come, moved or changed since ForgetMoves.
    const std::vector<Collider*>& Moved() const { return moved; }
    void ForgetMoves();

    /// Visits the colliders whose boxes overlap this one, as of the last CatchUp.
    void Within(const Bounds& box, FunctionRef<void(Collider&)> visit) const;

    /// The nearest hit that `test` finds among the colliders which a box passes on its way.
    using HitTest = FunctionRef<std::optional<SurfaceHit>(const Collider::Shape& shape, float maxDistance)>;
    std::optional<CastHit> Cast(const Bounds& start, Vec3 direction, float maxDistance, LayerMask layers, HitTest test);

private:
    void Place(Collider& collider);
    static void SetBody(Collider& collider, Ref<Body> body);

    std::unique_ptr<btDbvt> tree;
    std::vector<Collider*> stale;
    std::vector<Collider*> moved;
    uint64_t lastSerial = 0;
    int addedSinceBalancing = 0;
};

}  // namespace vt
