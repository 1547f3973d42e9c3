#pragma once

#include <span>

#include "platform/physics/ContactPoint.h"

namespace vt {

class Collider;

/// Two solid colliders that touch, as one of them sees it. It is good only during the call.
struct Collision {
    Collider& own;
    Collider& other;
    std::span<const ContactPoint> points;  ///< never empty
};

/// A component that also derives from this hears, while it is running, of the colliders on its node and of all those
/// that belong to a Body on its node.
///
/// The calls come at the end of a physics step, pair by pair in the order in which the colliders were enabled. They are
/// guarded and may destroy anything; a pair that has lost a collider by its turn is dropped. Nothing is said about two
/// colliders while both stand still.
class ContactListener {
public:
    /// The bodies' velocities have already taken the whole blow.
    virtual void OnCollisionBegin(const Collision& /*collision*/) {}
    /// In each later step of the same collision.
    virtual void OnCollisionGoesOn(const Collision& /*collision*/) {}

    /// Two colliders overlap, of which at least one is a trigger and at least one has a body. Both sides hear of it.
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    /// In each step of an overlap, the first one too.
    virtual void OnOverlapStep(Collider& /*other*/) {}

    /// For a collider with `editsContacts`: a chance to move the points before they push the bodies apart.
    virtual void OnEditContacts(Collider& /*other*/, std::span<ContactPoint> /*points*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace vt
