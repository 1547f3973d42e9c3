/*
 * Takes a step's contacts through Find, LetListenersEdit, HandTo and Report, in that order. Find
 * lists the pairs in `found` and appends their contacts to the shared `points`, where each pair
 * holds a range that PointsOf looks up; the solver works on those same points in place. Listeners
 * run in between and may end a pair, so the later calls ask IsIntact before they use one.
 * `touching` and `touchedBefore` last from step to step, sorted by key, to tell new pairs from old
 * and to wake bodies that have lost a contact.
 */
#include "platform/physics/world/ContactFinder.h"

#include <algorithm>
#include <functional>

#include "platform/physics/Body.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/geometry/TriangleMesh.h"
#include "platform/physics/world/ColliderTree.h"
#include "platform/physics/world/ContactSolver.h"

namespace vt {
namespace {

void TurnNormals(std::span<ContactPoint> points) {
    for (ContactPoint& point : points) {
        point.normal = -point.normal;
    }
}

// Two triangle meshes count as apart. With the mesh first, the call repeats once with the sides
// exchanged, and then the first is convex.
bool Overlap(const Collider::Shape& a, const Collider::Shape& b) {
    const Convex* convex = std::get_if<Convex>(&a);
    const Convex* other = std::get_if<Convex>(&b);
    if (convex == nullptr) {
        return other != nullptr && Overlap(b, a);
    }
    if (other == nullptr) {
        return std::get<const TriangleMesh*>(b)->Overlaps(*convex);
    }

    const std::optional<ContactPoint> nearest = convex->GapTo(*other);
    return nearest && nearest->gap <= 0;
}

struct MovingShape {
    const Collider::Shape& shape;
    Vec3 motion;

    /// Contacts lie on the surface of whichever ranks lower here, which is nearest to where the two will meet.
    auto Mobility() const { return std::pair(std::holds_alternative<Convex>(shape), glm::length(motion)); }
};

// Appends contacts whose normals point to `a`. The higher rank does the search: a mesh (false, 0)
// against a convex shape (true, 0.5) is worked out as (b, a), and the points added from `first` on
// are turned back. The comparison is strict, so equal ranks do not exchange for ever. Two meshes
// add nothing.
void FindContacts(const MovingShape& a, const MovingShape& b, std::vector<ContactPoint>& points) {
    if (a.Mobility() < b.Mobility()) {
        const size_t first = points.size();
        FindContacts(b, a, points);
        return TurnNormals(std::span(points).subspan(first));
    }

    const Convex* convex = std::get_if<Convex>(&a.shape);
    if (const Convex* other = std::get_if<Convex>(&b.shape)) {
        convex->FindContacts(*other, a.motion - b.motion, points);
    } else if (convex != nullptr) {
        std::get<const TriangleMesh*>(b.shape)->FindContacts(*convex, a.motion - b.motion, points);
    }
}

}  // namespace

// A Ref may have lost its collider, so both are tested before their serials are read. A collider
// that has been given another serial since no longer matches.
bool ContactFinder::Pair::IsIntact() const {
    return first && second && serials == std::pair(first->entry.serial, second->entry.serial);
}

void ContactFinder::Find(ColliderTree& colliders, const PhysicsSettings& settings, float seconds) {
    colliders.CatchUp();
    found.clear();
    points.clear();

    // Covers the whole path of the step, so that a fast collider also finds what it would
    // otherwise jump across.
    const auto reachOf = [&](const Collider& collider) {
        return collider.entry.box.Swept(VelocityOf(collider) * seconds).Grown(ContactPoint::kTouchMetres);
    };
    for (Collider* mover : colliders.Moved()) {
        colliders.Within(reachOf(*mover), [&](Collider& other) {
            // Two movers that reach each other would find their pair twice, so the lower serial
            // takes it. Of serials 3 and 8, 8 skips the pair if the reach of 3 holds its box, and
            // examines it if only 8 reaches 3.
            const bool moverIsFirst = mover->entry.serial < other.entry.serial;
            const bool isLeftToOther =
                !moverIsFirst && other.entry.hasMoved && mover->entry.box.Overlaps(reachOf(other));
            // Equal bodies rule out the collider itself, others on its body, and two colliders
            // that both have no body.
            if (!isLeftToOther && mover->entry.body != other.entry.body &&
                settings.LayersMeet(mover->GetNode().Layer(), other.GetNode().Layer())) {
                Examine(moverIsFirst ? *mover : other, moverIsFirst ? other : *mover, seconds);
            }
        });
    }
    // Makes the order of solving and reporting independent of how the tree was walked. Pairs refer
    // to their points by index, so sorting leaves those valid.
    std::ranges::sort(found, {}, &Pair::Key);

    // Reads which colliders have moved, so it comes before the moves are forgotten.
    KeepRestingPairs();
    colliders.ForgetMoves();
}

void ContactFinder::LetListenersEdit() {
    for (const Pair& pair : found) {
        if (!pair.isOverlap && pair.IsIntact() && (pair.first->editsContacts || pair.second->editsContacts)) {
            TellBoth(pair, [&](ContactListener& listener, Collider& own, Collider& other) {
                // One side that edits is enough to bring the pair here, so the other side is
                // filtered out.
                if (own.editsContacts) {
                    listener.OnEditContacts(other, PointsOf(pair));
                }
            });
        }
    }
}

void ContactFinder::HandTo(ContactSolver& solver) {
    const auto motionOf = [](const Collider& collider) {
        return collider.entry.body ? &collider.entry.body->motion : nullptr;
    };
    for (const Pair& pair : found) {
        // The more slippery side decides: 0.2 against 0.9 gives 0.2. A collider without a body is
        // passed as null.
        if (!pair.isOverlap && pair.IsIntact()) {
            solver.Add(motionOf(*pair.first), motionOf(*pair.second), PointsOf(pair),
                       std::min(pair.first->friction, pair.second->friction));
        }
    }
}

void ContactFinder::Report() {
    for (Pair& pair : found) {
        const std::span<ContactPoint> all = PointsOf(pair);
        // Moves the touching points to the front of the pair's range and cuts off the rest: of 4
        // points with 1 touching, 3 are removed and pointCount becomes 1. This shuffles points
        // that the solver refers to, so it must have finished.
        pair.pointCount -= std::ranges::remove_if(all, std::not_fn(&ContactPoint::Touches)).size();
        if (!pair.IsIntact() || (!pair.isOverlap && pair.pointCount == 0)) {
            continue;
        }

        touching.push_back(pair);
        const bool isNew = !std::ranges::binary_search(touchedBefore, pair.Key(), {}, &Pair::Key);
        if (pair.isOverlap) {
            ReportOverlap(pair, isNew);
        } else {
            ReportCollision(pair, isNew);
        }
    }

    // New pairs were appended behind the resting ones. Both WakeUnsupported and the next step
    // search by key and need the order back.
    std::ranges::sort(touching, {}, &Pair::Key);
    WakeUnsupported();
}

Vec3 ContactFinder::VelocityOf(const Collider& collider) {
    return collider.entry.body ? collider.entry.body->Velocity() : Vec3();
}

bool ContactFinder::IsDynamic(const Collider& collider) {
    return collider.entry.body && !collider.entry.body->IsKinematic();
}

// Two bodies that lie on each other would otherwise take turns at keeping each other awake.
void ContactFinder::WakeIfStruck(const Collider& struck, const Collider& striker) {
    // A striker that is kinematic or has no body strikes whenever it has moved, a dynamic one only
    // while its stillSeconds is 0.
    const bool isBlow = striker.entry.hasMoved && (!IsDynamic(striker) || striker.entry.body->stillSeconds == 0);
    if (isBlow && IsDynamic(struck) && !struck.entry.body->isAwake) {
        struck.entry.body->Wake();
    }
}

void ContactFinder::Examine(Collider& first, Collider& second, float seconds) {
    // The range starts at the present end of `points`, so whatever is appended below belongs to
    // this pair.
    Pair pair{{first.entry.serial, second.entry.serial}, first, second, first.trigger || second.trigger, points.size()};
    if (pair.isOverlap) {
        if (first.entry.box.Overlaps(second.entry.box) && Overlap(first.entry.shape, second.entry.shape)) {
            found.push_back(pair);
        }
        return;
    }

    // Where neither side is dynamic there is nothing to push, so no contacts are sought and the
    // pair is not recorded.
    if (IsDynamic(first) || IsDynamic(second)) {
        FindContacts({first.entry.shape, VelocityOf(first) * seconds},
                     {second.entry.shape, VelocityOf(second) * seconds}, points);
    }
    pair.pointCount = points.size() - pair.firstPoint;
    if (pair.pointCount > 0) {
        found.push_back(pair);
        WakeIfStruck(first, second);
        WakeIfStruck(second, first);
    }
}

// Find does not come across pairs in which neither side has moved, so they are carried over from
// the last step. Their point ranges are out of date; only their colliders and keys may be used.
void ContactFinder::KeepRestingPairs() {
    std::swap(touching, touchedBefore);
    touching.clear();
    for (const Pair& pair : touchedBefore) {
        if (pair.IsIntact() && !pair.first->entry.hasMoved && !pair.second->entry.hasMoved) {
            touching.push_back(pair);
        }
    }
}

// Wakes sleepers whose collision has ended. When the floor under a sleeping crate is removed,
// their pair is missing from `touching`, and without this the crate would hang in the air. The
// removed side may be an empty Ref.
void ContactFinder::WakeUnsupported() {
    for (const Pair& pair : touchedBefore) {
        if (pair.isOverlap || std::ranges::binary_search(touching, pair.Key(), {}, &Pair::Key)) {
            continue;
        }
        for (const Ref<Collider>& collider : {pair.first, pair.second}) {
            if (collider && IsDynamic(*collider) && !collider->entry.body->isAwake) {
                collider->entry.body->Wake();
            }
        }
    }
}

void ContactFinder::ReportOverlap(const Pair& pair, bool isNew) {
    if (isNew) {
        TellBoth(pair, [](ContactListener& listener, Collider&, Collider& other) { listener.OnOverlapBegin(other); });
    }
    // A new overlap gets both calls in the same step, unless a listener to the first has ended the
    // pair.
    if (pair.IsIntact()) {
        TellBoth(pair, [](ContactListener& listener, Collider&, Collider& other) { listener.OnOverlapStep(other); });
    }
}

void ContactFinder::ReportCollision(const Pair& pair, bool isNew) {
    const auto callback = isNew ? &ContactListener::OnCollisionBegin : &ContactListener::OnCollisionGoesOn;
    TellBoth(pair, [&](ContactListener& listener, Collider& own, Collider& other) {
        (listener.*callback)({own, other, PointsOf(pair)});
    });
}

std::span<ContactPoint> ContactFinder::PointsOf(const Pair& pair) {
    return std::span(points).subspan(pair.firstPoint, pair.pointCount);
}

// Stored normals point to the first collider. They are turned for the second one's listeners and
// then turned back, since later calls rely on the stored direction.
void ContactFinder::TellBoth(const Pair& pair, Message message) {
    Collider& first = *pair.first;
    Collider& second = *pair.second;

    Tell(first, second, message);
    TurnNormals(PointsOf(pair));
    Tell(second, first, message);
    TurnNormals(PointsOf(pair));
}

void ContactFinder::Tell(Collider& own, Collider& other, Message message) {
    // A copy, because a listener may add components or destroy them.
    audience = own.GetNode().Components();
    // The listeners may sit with the body on another node than the collider. On the same node they
    // are in the list already and would be told twice.
    if (const Body* body = own.entry.body.Get(); body != nullptr && &body->GetNode() != &own.GetNode()) {
        audience.insert(audience.end(), body->GetNode().Components().begin(), body->GetNode().Components().end());
    }

    for (Component* component : audience) {
        auto* listener = dynamic_cast<ContactListener*>(component);
        // Asked anew for each component, because the one before may have stopped it or destroyed a
        // collider.
        if (listener != nullptr && component->IsRunning() && own.IsAlive() && other.IsAlive()) {
            component->Guard([&] { message(*listener, own, other); });
        }
    }
}

}  // namespace vt
